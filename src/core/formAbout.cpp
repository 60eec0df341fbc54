#include "core/formAbout.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TDM1.h"
#include "platform/ui/Ui.h"

namespace {

QPixmap logo() {
    QPixmap p(96, 96);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0x1F, 0x4E, 0x79));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(4, 4, 88, 88), 16, 16);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(40);
    g.setFont(f);
    g.drawText(QRectF(4, 4, 88, 88), Qt::AlignCenter, QStringLiteral("Ov"));
    return p;
}

}  // namespace

TLogoResim::TLogoResim(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
}

void TLogoResim::enterEvent(QEnterEvent* event) {
    setCursor(Qt::PointingHandCursor);
    setScaledContents(false);
    QLabel::enterEvent(event);
}

void TLogoResim::leaveEvent(QEvent* event) {
    unsetCursor();
    setScaledContents(true);
    QLabel::leaveEvent(event);
}

void TLogoResim::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Pelvane Hakkında"));

    Image1 = new TLogoResim(this);
    Image1->setPixmap(logo());
    Image1->setFixedSize(96, 96);

    LabelUrun = new QLabel(QStringLiteral("Tesnar Oravik"), this);
    QFont baslik = LabelUrun->font();
    baslik.setBold(true);
    baslik.setPointSize(16);
    LabelUrun->setFont(baslik);
    LabelSurum = new QLabel(QStringLiteral("Sürüm") + QLatin1Char(' ') + DM1->Uyarlama, this);
    LabelDerleme = new QLabel(QStringLiteral("Derleme") + QLatin1Char(' ') + DM1->Derleme, this);
    LabelKullanici = new QLabel(DM1->KullaniciADI, this);

    BitBtn1 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Image1, &TLogoResim::clicked, this,
            [] { ov::ui().openWithAssociatedProgram(QString::fromUtf16(kWebSayfasi)); });

    auto* metinler = new QVBoxLayout;
    metinler->addWidget(LabelUrun);
    metinler->addWidget(LabelSurum);
    metinler->addWidget(LabelDerleme);
    metinler->addWidget(LabelKullanici);
    metinler->addStretch();
    auto* ust = new QHBoxLayout;
    ust->addWidget(Image1, 0, Qt::AlignTop);
    ust->addLayout(metinler, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BitBtn1);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addLayout(alt);
}
