#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ov {
class Connection;
}

// The columns of a KULLANICI row that the login reads.
struct KullaniciKaydi {
    int KULLANICIID = 0;
    QString LOGONADI;
    QString ADISOYADI;
    QString SIFRE;  // scrambled: 9-digit prefix + the password in upper case
    int SUPERUSER = 0;
    bool WINDOWSYETKILENDIRME = false;
    QString DOMAINADI;
    bool ORAVIKYETKI = false;
};

// Looks a logon name up in KULLANICI (as given, untrimmed); nullopt when there is no such row.
using KullaniciBulucu = std::function<std::optional<KullaniciKaydi>(const QString& logonAdi)>;

// DsKullanici: "SELECT * FROM KULLANICI WITH(NOLOCK)" / "WHERE LOGONADI = :LOGONADI".
std::optional<KullaniciKaydi> KullaniciOku(ov::Connection& db, const QString& logonAdi);

// The operating system's check of a domain password; false with the system's message.
bool DomainKullaniciDogrula(const QString& domain, const QString& kullaniciAdi,
                            const QString& sifre, QString& hataMetni);
void WindowsKullaniciAdiGetir(QString& ad);

// What one login attempt ended in; the form shows the message and moves the focus.
struct GirisSonucu {
    enum class Odak { Yok, Edit1, Edit2 };
    QString mesaj;  // empty: nothing to show
    Odak odak = Odak::Yok;
    bool kapat = false;                       // the dialog closes
    std::optional<KullaniciKaydi> kullanici;  // set when the user is in
};

// The ordered checks of a login attempt and the count of attempts of one dialog.
class GirisDenetimi {
public:
    static constexpr int kDenemeHakki = 5;

    GirisDenetimi(KullaniciBulucu bul, QString sifreAnahtari);
    GirisSonucu dene(const QString& kullaniciAdi, const QString& sifre);
    int TryCount() const { return tryCount_; }

private:
    KullaniciBulucu bul_;
    QString anahtar_;
    quint8 tryCount_ = 0;
};

// The login dialog of every run. Reads DOMAINUSERKULLANILACAK, TestProd, LOKASYONADI and the
// password key of DM1; a successful attempt fills the user's fields of DM1 and sets LogonOK.
class TfrmLogon : public QDialog {
    Q_OBJECT
public:
    // `parametreler`: the command line without the program (1: user name, 2: password).
    // `bul`: the KULLANICI lookup; the data module's connection when empty.
    explicit TfrmLogon(const QStringList& parametreler, QWidget* parent = nullptr,
                       KullaniciBulucu bul = {});
    ~TfrmLogon() override;

    QLabel* Panel1;
    QLabel* Image1;
    QLabel* LabelDatabaseAdi;
    QLabel* LabelTestProd;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QAction* Action1;

    int TryCount() const { return denetim_.TryCount(); }
    // Timer1 ticks once, 500 ms after creation (on the program's clock), unless stopped.
    bool Timer1Enabled() const { return timer1_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(const QStringList& parametreler);
    void girisDene();
    void Timer1Timer();
    void Action1Execute();

    KullaniciBulucu bul_;
    GirisDenetimi denetim_;
    bool gosterildi_ = false;
    bool timer1_ = true;
};
