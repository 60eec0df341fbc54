#include "app/forms/BulkInvoiceCommands.h"

#include "platform/db/Connection.h"
#include "platform/db/ValueList.h"

namespace {

// The ids for "IN (...)", a group at a time (the counts add up over the groups).
template <class F>
void parcalarla(const QList<int>& ids, F f) {
    ov::forEachOneByOneGroup(ids, [&](const QList<int>& grup) {
        const ov::SqlPart liste = ov::inListItems(ov::toVariantList(grup));
        f(liste.sql, liste.params);
    });
}

}  // namespace

int TazeBayrakSay(ov::Connection& Db, const QList<int>& FaturaIDler, const QString& Bayrak,
                  bool Deger) {
    // Bayrak is one of the program's own column names, never input.
    int n = 0;
    parcalarla(FaturaIDler, [&](const QString& isaretler, const QVariantList& degerler) {
        const QString sql =
            QStringLiteral("SELECT COUNT(*) FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID IN (") +
            isaretler + QStringLiteral(") AND ISNULL(") + Bayrak + QStringLiteral(", 0) = ?");
        QVariantList p = degerler;
        p << (Deger ? 1 : 0);
        n += Db.scalar(sql, p).toInt();
    });
    return n;
}

int TazePDFYoluBosSay(ov::Connection& Db, const QList<int>& FaturaIDler) {
    int n = 0;
    parcalarla(FaturaIDler, [&](const QString& isaretler, const QVariantList& degerler) {
        n +=
            Db.scalar(QStringLiteral(
                          "SELECT COUNT(*) FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID IN (") +
                          isaretler +
                          QStringLiteral(") AND (FaturaImagePath IS NULL OR FaturaImagePath = '')"),
                      degerler)
                .toInt();
    });
    return n;
}

bool faturaOnBeyannameYapildimiInfo(ov::Connection& Db, int FaturaID) {
    return Db.scalar(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyannameKalem AS OBK WITH(NOLOCK) "
                                    "INNER JOIN OV_FaturaKalem AS FK WITH(NOLOCK) ON "
                                    "FK.FaturaKalemID = OBK.FaturaKalemID WHERE FK.FaturaID = ?"),
                     {FaturaID})
               .toInt() > 0;
}

bool FaturaKullanilmiyorsaSil(ov::Connection& Db, int FaturaID,
                              const std::function<void()>& BeforeCommit) {
    ov::TransactionScope t(Db);
    // HOLDLOCK keeps the read rows and ranges locked on SQL Server until the commit, so no
    // pre-declaration line can take a line of the invoice between the check and the delete
    // (SQLite's write transaction holds the whole database already).
    const bool kullaniliyor =
        Db.scalar(QStringLiteral("SELECT COUNT(*) FROM OV_OnBeyannameKalem AS OBK WITH(HOLDLOCK) "
                                 "INNER JOIN OV_FaturaKalem AS FK WITH(HOLDLOCK) ON "
                                 "FK.FaturaKalemID = OBK.FaturaKalemID WHERE FK.FaturaID = ?"),
                  {FaturaID})
            .toInt() > 0;
    if (kullaniliyor)
        return false;
    FaturaSilKaskad(Db, FaturaID, BeforeCommit);
    t.commit();
    return true;
}

QString TopluSilmeOzeti(int Silinen, const QStringList& Kullanilanlar,
                        const QList<QPair<QString, QString>>& Hatalar) {
    constexpr int kEnCok = 20;  // invoices named per reason; the rest are counted
    auto adlar = [](const QStringList& l) {
        QString s = l.mid(0, kEnCok).join(QStringLiteral(", "));
        if (l.size() > kEnCok)
            s += QStringLiteral(" ve %1 fatura daha").arg(l.size() - kEnCok);
        return s;
    };
    QString ozet = QStringLiteral("BİLGİ: \rSilinen Fatura Sayısı: ") + QString::number(Silinen) +
                   QStringLiteral("\rSilinemeyen Fatura Sayısı: ") +
                   QString::number(Kullanilanlar.size() + Hatalar.size());
    if (!Kullanilanlar.isEmpty())
        ozet += QStringLiteral("\r\r") + adlar(Kullanilanlar) +
                QStringLiteral(
                    " silmek istediğiniz fatura bir ön beyannamede kullanıldığı için "
                    "silinemedi...");
    // One block per cause: a failing database names its cause once, with its invoices.
    QStringList nedenler;
    for (const auto& h : Hatalar)
        if (!nedenler.contains(h.second))
            nedenler << h.second;
    for (const QString& neden : nedenler) {
        QStringList kimler;
        for (const auto& h : Hatalar)
            if (h.second == neden)
                kimler << h.first;
        ozet += QStringLiteral("\r\r") + neden + QLatin1Char('\r') + adlar(kimler) +
                QStringLiteral("\rfatura için silme işlemi gerçekleştirilemedi...!");
    }
    return ozet;
}

void FaturaSilKaskad(ov::Connection& Db, int FaturaID, const std::function<void()>& BeforeCommit) {
    ov::TransactionScope t(Db);
    const QVariantList id{FaturaID};
    const QString kalemleri =
        QStringLiteral("(SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ?)");
    Db.exec(
        QStringLiteral("DELETE FROM OV_FaturaKalemBelgeler WHERE FaturaKalemID IN ") + kalemleri,
        id);
    Db.exec(QStringLiteral("DELETE FROM OV_FaturaKalemMasraf WHERE FaturaKalemID IN ") + kalemleri,
            id);
    Db.exec(QStringLiteral("DELETE FROM OV_FaturaBelgeler WHERE FaturaID = ?"), id);
    Db.exec(QStringLiteral("DELETE FROM OV_FaturaMasraf WHERE FaturaID = ?"), id);
    Db.exec(QStringLiteral("DELETE FROM OV_FaturaKalem WHERE FaturaID = ?"), id);
    Db.exec(QStringLiteral("DELETE FROM OV_FaturaYanMasraf WHERE FaturaID = ?"), id);
    Db.exec(QStringLiteral("DELETE FROM OV_Fatura WHERE FaturaID = ?"), id);
    if (BeforeCommit)
        BeforeCommit();
    t.commit();
}

void OnBeyannameSilKaskad(ov::Connection& Db, int OnBeyannameID) {
    ov::TransactionScope t(Db);
    const QVariantList id{OnBeyannameID};
    Db.exec(QStringLiteral("DELETE FROM OV_OnBeyannameAcma WHERE OnBeyannameKalemID IN (SELECT "
                           "OnBeyannameKalemID FROM OV_OnBeyannameKalem WHERE OnBeyannameID = ?)"),
            id);
    Db.exec(QStringLiteral("DELETE FROM OV_OnBeyannameKalem WHERE OnBeyannameID = ?"), id);
    Db.exec(QStringLiteral("DELETE FROM OV_EkDekontlar WHERE OnBeyannameID = ?"), id);
    // Summary declarations and their transport documents would otherwise block the delete
    // (their keys point at the pre-declaration) or be left without it.
    const QString ozetler =
        QStringLiteral("(SELECT OzetBeyanID FROM OV_OzetBeyan WHERE OnBeyannameID = ?)");
    Db.exec(
        QStringLiteral("DELETE FROM OV_OBTSTasimaSenediSatirlari WHERE TasimaSenetID IN (SELECT "
                       "TasimaSenetID FROM OV_OBTasimaSenetleri WHERE OzetBeyanID IN ") +
            ozetler + QLatin1Char(')'),
        id);
    Db.exec(QStringLiteral("DELETE FROM OV_OBTasimaSenetleri WHERE OzetBeyanID IN ") + ozetler, id);
    Db.exec(QStringLiteral("DELETE FROM OV_TasimaSenediSatirlari WHERE OzetBeyanID IN ") + ozetler,
            id);
    Db.exec(QStringLiteral("DELETE FROM OV_OzetBeyan WHERE OnBeyannameID = ?"), id);
    Db.exec(QStringLiteral("DELETE FROM OV_OnBeyanname WHERE OnBeyannameID = ?"), id);
    t.commit();
}
