#pragma once

// The spyne peer of the partner service, started once per test suite, and the send the
// message forms make.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "core/TDM1.h"
#include "messaging/OnBeyannameMesajGonderim.h"
#include "messaging/PartnerServisGonderim.h"
#include "support/peers/PythonPeer.h"

namespace ov::test {

const QString kWsdl =
    QStringLiteral(OV_SOURCE_DIR "/src/messaging/wsdl/SI_FTR_KV_2_MP2_XmlData_OUT.wsdl");

// A test package: the peer answers as its root's "senaryo" says.
inline QString paket(const QString& senaryo, const QString& metin = {}, const QString& extra = {}) {
    return QStringLiteral("<Test senaryo=\"%1\" metin=\"%2\"%3/>").arg(senaryo, metin, extra);
}

// Sends the package the way the message forms do; the empty text on success, else the text
// the form shows.
inline QString gonder(const QString& xml, const TPartnerServiceSettings& a,
                      const QString& tip = "WOIN") {
    try {
        PartnerServisineGonder(a, PaketMetniHazirla(xml, a.AnsiKodSayfasi).Base64Metin, tip);
        return {};
    } catch (...) {
        return ServisHataMetni(std::current_exception());
    }
}

// Starts a peer of its own logging the requests into `kayit` and points the data module's
// service settings at it; the peer's error, empty when it runs.
inline QString ortagaBaglan(PythonPeer& peer, TDM1& dm, const QString& kayit) {
    if (!peer.start("soap_peer.py",
                    {kWsdl, kayit, "--user", "oravik", "--password", "gizli parola"}))
        return peer.error();
    PartnerServisSaglayiciAyarla({});
    dm.SBT_WSTestProd = 0;
    dm.SBT_WSServisAdresTest = QStringLiteral("http://127.0.0.1:%1/test").arg(peer.port());
    dm.SBT_WSWebServisUser = "oravik";
    dm.SBT_WSWebServisPassword = "gizli parola";
    return {};
}

// Image packages the peer takes, but refuses for the pre-declaration numbered `redNo`.
inline void reddedilenImajPaketleri(int redNo, const QString& testKlasoru) {
    TBeyannameImajIslevleri i;
    i.ArsivPathforTestFiles = [testKlasoru] { return testKlasoru + u'/'; };
    i.PaketHazirla = [redNo](ov::Dataset& d) {
        TBeyannameImajPaketSonucu r;
        const bool red = d.fieldByName("OnBeyannameNo").asInteger() == redNo;
        r.Paketler << TMesajStrType{
            red ? paket("DATA_ERROR", "Belge okunamadı") : paket("", "", " no=\"ok\""), {}};
        r.Md5 = "d41d8cd98f00b204e9800998ecf8427e";
        return r;
    };
    BeyannameImajIslevleriniAyarla(i);
}

// The spyne peer, started once per suite; every test reads the requests it logged.
class PartnerPeer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        missing_ = new QString(ov::test::pythonModuleMissing("spyne"));
        if (!missing_->isEmpty())
            return;
        dir_ = new QTemporaryDir;
        peer_ = new ov::test::PythonPeer;
        if (!peer_->start("soap_peer.py",
                          {kWsdl, logPath(), "--user", "oravik", "--password", "gizli parola"}))
            *missing_ = "the spyne peer did not start: " + peer_->error();
    }
    static void TearDownTestSuite() {
        delete peer_;
        delete dir_;
        delete missing_;
        peer_ = nullptr;
        dir_ = nullptr;
        missing_ = nullptr;
    }
    void SetUp() override {
        if (!missing_->isEmpty())
            GTEST_SKIP() << missing_->toStdString();
        QFile::remove(logPath());
    }

    static QString logPath() { return dir_->filePath("istekler.jsonl"); }
    static QString url(const QString& path) {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(peer_->port()).arg(path);
    }

    static TPartnerServiceSettings ayarlar() {
        TPartnerServiceSettings a;
        a.SBT_WSTestProd = 0;
        a.SBT_WSServisAdresTest = url("/test");
        a.SBT_WSServisAdres = url("/prod");
        a.SBT_WSWebServisUser = "oravik";
        a.SBT_WSWebServisPassword = "gizli parola";
        a.SBT_GumrukMusaviriKodu = "4711";
        a.ZamanAsimi = {5000, 5000, 5000};
        return a;
    }

    static QJsonObject lastRequest() {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (!it->trimmed().isEmpty())
                return QJsonDocument::fromJson(*it).object();
        return {};
    }

    static QString* missing_;
    static QTemporaryDir* dir_;
    static ov::test::PythonPeer* peer_;
};
inline QString* PartnerPeer::missing_ = nullptr;
inline QTemporaryDir* PartnerPeer::dir_ = nullptr;
inline ov::test::PythonPeer* PartnerPeer::peer_ = nullptr;

}  // namespace ov::test
