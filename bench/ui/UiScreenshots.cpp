// Renders sample screens of the UI kit to PNG files: ui_screenshots <folder>.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <cmath>
#include <memory>

#include "core/FormHelpers.h"
#include "platform/ui/AeroButtons.h"
#include "platform/ui/DataAware.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/QtUi.h"

namespace {

std::unique_ptr<QStandardItemModel> table(const QStringList& fields, const QStringList& captions,
                                          const QList<QVariantList>& rows) {
    auto m = std::make_unique<QStandardItemModel>(int(rows.size()), int(fields.size()));
    for (int c = 0; c < fields.size(); ++c) {
        m->setHeaderData(c, Qt::Horizontal, captions[c]);
        m->setHeaderData(c, Qt::Horizontal, fields[c], ov::FieldNameRole);
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < fields.size(); ++c) {
            auto* item = new QStandardItem;
            item->setData(rows[r][c], Qt::EditRole);
            m->setItem(r, c, item);
        }
    return m;
}

void save(QWidget& w, const QString& folder, const QString& name) {
    w.show();
    QApplication::processEvents();
    w.grab().save(QDir(folder).filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    QList<QVariantList> invoiceRows;
    const QStringList sellers = {"Anadolu Otomotiv A.Ş.", "Çağlar Lojistik Ltd. Şti.",
                                 "Güneş Yedek Parça", "İzmir Gümrük Müşavirliği",
                                 "Öztürk Taşımacılık"};
    for (int i = 0; i < 24; ++i)
        invoiceRows << QVariantList{1000 + i,
                                    i % 3 == 0 ? "X" : "",
                                    QStringLiteral("IM2024%1").arg(100 + i, 4, 10, QChar('0')),
                                    QStringLiteral("FTR-%1").arg(5300 + i * 7),
                                    QDate(2024, 3, 1).addDays(i),
                                    sellers[i % sellers.size()],
                                    std::round(1250075.0 * (i + 1) / 3.0) / 100.0,
                                    i % 4 == 0 ? "USD" : "EUR",
                                    815.5 + i * 12.25,
                                    790.125 + i * 11.5};
    auto invoices = table({"FaturaID", "OnaylandiStr", "IthalatNo", "FaturaNo", "FaturaTarihi",
                           "SaticiStr", "FaturaTutari", "FaturaDovizi", "BrutKG", "NetKG"},
                          {"Fatura ID", "Onay", "İthalat No", "Fatura No", "Fatura Tarihi",
                           "Satıcı Firma", "Fatura Tutarı", "Döviz", "Brüt KG", "Net KG"},
                          invoiceRows);
    QList<QVariantList> lineRows;
    for (int i = 0; i < 60; ++i)
        lineRows << QVariantList{i + 1,
                                 1000 + i % 24,
                                 i / 24 + 1,
                                 QStringLiteral("8708.29.90.00.%1").arg(i % 10),
                                 QStringLiteral("Ön tampon bağlantı parçası %1").arg(i),
                                 150.5 + i,
                                 12.0 + i % 5};
    auto lines = table(
        {"FaturaKalemID", "FaturaID", "Sira", "GTIP", "ParcaTanimi", "Tutari", "BrutKG"},
        {"Kalem ID", "Fatura ID", "Sıra", "GTİP", "Parça Tanımı", "Tutarı", "Brüt KG"}, lineRows);

    ov::DataGrid grid;
    grid.setWindowTitle(QStringLiteral("Fatura Listesi"));
    grid.resize(1100, 560);
    grid.setModel(invoices.get());
    grid.setMultiSelection(true);
    grid.setSortingEnabled(true);
    grid.setColumnWidth(0, 70);
    grid.setColumnWidth(1, 45);
    grid.setColumnWidth(5, 190);
    grid.setFooterSum(6, 2);
    grid.setFooterSum(8, 4);
    grid.setFooterSum(9, 4);
    grid.setRowColors([](int row, bool selected, ov::RowStyle& s) {
        if (selected) {
            s.background = QColor(166, 202, 240);
            s.foreground = Qt::black;
        } else {
            s.background = (row + 1) % 2 ? QColor(250, 240, 230) : QColor(255, 248, 220);
        }
    });
    grid.setDetail(grid.keyedDetail(lines.get(), 1, 0), [](ov::DataGrid& d) {
        d.setItems({"Sira", "GTIP", "ParcaTanimi", "Tutari", "BrutKG"});
        d.setColumnWidth(d.columnByName("ParcaTanimi"), 240);
        d.setFooterSum(d.columnByName("Tutari"), 2);
    });
    grid.setExpanded(1, true);
    grid.setSelectedRows({3, 4, 6});
    grid.setCurrentRow(4);
    grid.setTopViewRow(0);
    save(grid, folder, "grid_invoices.png");

    ov::DataGrid banded;
    banded.resize(1000, 300);
    banded.setModel(invoices.get());
    banded.setBands({{QStringLiteral("Fatura Bilgileri"), {0, 1, 2, 3, 4}},
                     {QStringLiteral("Tutar ve Ağırlık"), {6, 7, 8, 9}}});
    banded.setColumnHidden(5, true);
    save(banded, folder, "grid_banded.png");

    std::unique_ptr<QMessageBox> box(ov::QtUi::makeMessageBox(
        nullptr,
        QStringLiteral("HATA: Sorgulama tarih aralığınız maksimum 31 gün olabilir!\rLütfen "
                       "tarih aralığını gözden geçiriniz."),
        ov::Ui::Buttons::Ok, false));
    save(*box, folder, "message_error.png");
    std::unique_ptr<QMessageBox> ask(
        ov::QtUi::makeMessageBox(nullptr, QStringLiteral("Kayıtı silmek istiyor musunuz?"),
                                 ov::Ui::Buttons::OkCancel, true));
    save(*ask, folder, "message_ask.png");
    // A data-entry form with the uniform look, once editable and once locked.
    for (bool locked : {false, true}) {
        QWidget form;
        form.setWindowTitle(QStringLiteral("Fatura"));
        auto* grid = new QFormLayout(&form);
        const auto bound = [](QWidget* w, const char* field) {
            w->setObjectName(QString::fromUtf8(field));
            w->setProperty(ov::kDataFieldProperty, QString::fromUtf8(field));
            return w;
        };
        auto* no = new QLineEdit(QStringLiteral("FTR-5307"));
        grid->addRow(QStringLiteral("Fatura No:"), bound(no, "FaturaNo"));
        auto* seller = new QLineEdit(QStringLiteral("Çağlar Lojistik Ltd. Şti."));
        grid->addRow(QStringLiteral("Satıcı Firma:"), bound(seller, "SaticiStr"));
        auto* currency = new QComboBox;
        currency->addItems({"EUR", "USD", "TRY"});
        grid->addRow(QStringLiteral("Fatura Dövizi:"), bound(currency, "FaturaDovizi"));
        auto* type = new QGroupBox(QStringLiteral("Fatura Tipi"));
        auto* typeLayout = new QHBoxLayout(type);
        auto* im = new QRadioButton(QStringLiteral("İthalat"));
        im->setChecked(true);
        typeLayout->addWidget(im);
        typeLayout->addWidget(new QRadioButton(QStringLiteral("İhracat")));
        grid->addRow(bound(type, "FaturaTipi"));
        auto* notes = new QPlainTextEdit(QStringLiteral("Araç geliş zamanı girilecek."));
        notes->setFixedHeight(60);
        grid->addRow(QStringLiteral("Notlar:"), bound(notes, "Notlar"));
        auto* speed = new QWidget;
        auto* speedLayout = new QHBoxLayout(speed);
        speedLayout->setContentsMargins(0, 0, 0, 0);
        QPixmap glyph(16, 16);
        glyph.fill(QColor(128, 128, 0));
        {
            QPainter p(&glyph);
            p.setBrush(QColor(40, 110, 200));
            p.setPen(Qt::NoPen);
            p.drawEllipse(2, 2, 12, 12);
        }
        for (const char* caption : {"&Fatura Bilgisi", "&Kalem Bilgisi"}) {
            auto* b = new TAeroSpeedButton;
            b->setText(QString::fromUtf8(caption));
            b->SetGlyph(glyph);
            b->SetGroupIndex(1);
            b->setFixedSize(b->sizeHint());
            speedLayout->addWidget(b);
        }
        speedLayout->addStretch();
        grid->addRow(speed);
        auto* buttons = new QWidget;
        auto* buttonLayout = new QHBoxLayout(buttons);
        buttonLayout->addStretch();
        auto* saveButton = new QPushButton(QStringLiteral("Ka&ydet"));
        saveButton->setObjectName(QStringLiteral("BitBtn_Kaydet"));
        auto* close = new QPushButton(QStringLiteral("&Kapat"));
        close->setObjectName(QStringLiteral("BitBtn_Kapat"));
        buttonLayout->addWidget(saveButton);
        buttonLayout->addWidget(close);
        grid->addRow(buttons);
        FormGorunumAyarla(&form);
        FormSaltOkunur(&form, locked, QStringLiteral("BitBtn_Kapat;"));
        form.resize(440, form.sizeHint().height());
        save(form, folder, locked ? "form_locked.png" : "form_editable.png");
    }
    return 0;
}
