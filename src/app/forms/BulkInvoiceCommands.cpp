#include "app/forms/BulkInvoiceCommands.h"

#include "platform/db/Connection.h"

namespace {

// Bound ids in chunks, so the server's parameter limit is never reached.
template <class F>
void parcalarla(const QList<int>& ids, F f) {
    constexpr int kParca = 500;
    for (int i = 0; i < ids.size(); i += kParca) {
        const QList<int> parca = ids.mid(i, kParca);
        QStringList isaretler;
        QVariantList degerler;
        for (int id : parca) {
            isaretler << QStringLiteral("?");
            degerler << id;
        }
        f(isaretler.join(QLatin1Char(',')), degerler);
    }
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
