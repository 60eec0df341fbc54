#include "app/PlaceholderWindow.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "core/TDM1.h"
#include "core/formAbout.h"

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("PlaceholderWindow"));
    setWindowTitle(QStringLiteral("Tesnar Oravik"));

    auto* metin =
        new QLabel(QStringLiteral("Giriş yapıldı: %1\n\nAna pencere bu sürümde henüz yok; sonraki "
                                  "sürümde gelecek.")
                       .arg(DM1->KullaniciADI),
                   this);
    metin->setAlignment(Qt::AlignCenter);
    setCentralWidget(metin);

    QMenu* yardim = menuBar()->addMenu(QStringLiteral("&Yardım"));
    yardim->addAction(QStringLiteral("Hakkında"), this, [this] {
        TfrmAbout frmAbout(this);
        frmAbout.exec();
    });
    statusBar()->showMessage(
        QStringLiteral("Sürüm %1  Derleme %2  %3").arg(DM1->Uyarlama, DM1->Derleme, DM1->TBuild));
    resize(640, 400);
}
