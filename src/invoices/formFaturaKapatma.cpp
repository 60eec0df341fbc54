#include "invoices/formFaturaKapatma.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/TDM1.h"
#include "invoices/BilgiFormu.h"
#include "invoices/FaturaHesaplari.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/FieldText.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

TfrmFaturaKapatma::TfrmFaturaKapatma(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFaturaKapatma"));
    setWindowTitle(QStringLiteral("Fatura Kapatma"));
    Panel1 = BaslikPaneli(this, QStringLiteral("Bu Ön Beyanname'ye ait Faturalar Listesi"));
    BtnHepsiniSec = new QPushButton(QStringLiteral("+ Hepsini seç"), this);
    BtnHepsiniSec->setObjectName(QStringLiteral("BtnHepsiniSec"));
    BtnHepsiniKaldir = new QPushButton(QStringLiteral("- Hepsini kaldır"), this);
    BtnHepsiniKaldir->setObjectName(QStringLiteral("BtnHepsiniKaldir"));
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    BtnKapat = new QPushButton(QStringLiteral("Seçili Olan Faturaları Kapat"), this);
    BtnKapat->setObjectName(QStringLiteral("BtnKapat"));
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnKapat->setObjectName(QStringLiteral("BitBtnKapat"));
    for (QPushButton* b : {BtnHepsiniSec, BtnHepsiniKaldir, BtnKapat, BitBtnKapat})
        b->setAutoDefault(false);
    auto* ust = new QHBoxLayout;
    ust->addWidget(Panel1, 1);
    ust->addWidget(BtnHepsiniSec);
    ust->addWidget(BtnHepsiniKaldir);
    auto* alt = new QHBoxLayout;
    alt->addWidget(BtnKapat);
    alt->addStretch(1);
    alt->addWidget(BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(CheckListBox1, 1);
    ana->addLayout(alt);
    connect(BtnHepsiniSec, &QPushButton::clicked, this, [this] { hepsi(true); });
    connect(BtnHepsiniKaldir, &QPushButton::clicked, this, [this] { hepsi(false); });
    connect(BtnKapat, &QPushButton::clicked, this, [this] { korumali([&] { kapat(); }); });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(FormGenislikSiniri(560), FormYukseklikSiniri(420));
}

int TfrmFaturaKapatma::exec() {
    korumali([&] { doldur(); });
    return QDialog::exec();
}

void TfrmFaturaKapatma::doldur() {
    CheckListBox1->clear();
    ov::Dataset q(DM1->TesnarDB.get());
    q.setSql(QStringLiteral(
        "SELECT DISTINCT F.FaturaID,F.FaturaNo,F.FaturaTarihi FROM OV_OnBeyannameKalem AS OBK "
        "WITH(NOLOCK) LEFT JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON OBK.FaturaKalemID = "
        "FK.FaturaKalemID LEFT JOIN OV_Fatura AS F WITH(NOLOCK) ON FK.FaturaID = F.FaturaID "
        "WHERE OBK.OnBeyannameID = ?"));
    q.setParams({OnBeyannameID});
    q.open();
    for (; !q.eof(); q.next()) {
        auto* item = new QListWidgetItem(
            QStringLiteral("(") + q.fieldByName(QStringLiteral("FaturaID")).asString() +
                QStringLiteral(") ") + q.fieldByName(QStringLiteral("FaturaNo")).asString() +
                QStringLiteral(" / ") + q.fieldByName(QStringLiteral("FaturaTarihi")).asString(),
            CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void TfrmFaturaKapatma::hepsi(bool secili) {
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
}

void TfrmFaturaKapatma::kapat() {
    if (ov::ui().ask(QStringLiteral("Bu Ön Beyanname içerisinde kullanılmış olan ve listede seçim "
                                    "yapılmış tüm faturalar \"[x]Kapatıldı\" olarak "
                                    "işaretlenecektir. Onaylıyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    int sayi = 0;
    QString rapor;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        ov::Dataset q(DM1->TesnarDB.get());
        q.setSql(QStringLiteral(
            "SELECT FaturaID,Onaylandi,Kapatildi FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = ?"));
        q.setParams({GetFaturaID(item->text())});
        q.open();
        const bool var = !q.isEmpty();
        if (!var || !q.fieldByName(QStringLiteral("Onaylandi")).asBoolean()) {
            rapor += item->text() +
                     QStringLiteral(" -> Fatura \"Onaylı\" olmadığı için kapatılamadı.") +
                     QLatin1Char('\r');
        } else if (q.fieldByName(QStringLiteral("Kapatildi")).asBoolean()) {
            rapor += item->text() +
                     QStringLiteral(
                         " -> Fatura daha önceden zaten kapatılmış. Yeniden "
                         "kapatılamaz.") +
                     QLatin1Char('\r');
        } else {
            q.edit();
            q.fieldByName(QStringLiteral("Kapatildi")).setAsBoolean(true);
            q.post();
            ++sayi;
        }
    }
    ov::ui().message(QStringLiteral("İŞLEM TAMAMLANDI!\rKapatılan Fatura Sayısı: ") +
                     QString::number(sayi) + QStringLiteral("\r\r") + rapor);
    accept();
}
