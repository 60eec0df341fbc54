#include "messaging/ArsivPaketi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "messaging/MD_5.h"
#include "messaging/PartnerServisGonderim.h"
#include "partnerdocs/Archive.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/Clock.h"
#include "platform/ui/WorkFolder.h"
#include "platform/xml/Xml.h"

namespace {

// The file name of a stored path, whichever separators it was written with.
QString dosyaAdi(const QString& yol) {
    return yol.mid(std::max(yol.lastIndexOf(u'/'), yol.lastIndexOf(u'\\')) + 1);
}

QByteArray pdfOku(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw ov::DbError(QStringLiteral("HATA: ") + yol + QStringLiteral(" okunamadı! ") +
                          f.errorString());
    return f.readAll();
}

// Root elements both images share.
void kokYaz(IXMLArchive* a, const QString& islemTipi) {
    a->Set_ActionCode(QStringLiteral("ARCHIVE"));
    a->Set_Source(QStringLiteral("Velmora"));
    a->Set_Version(QStringLiteral("1"));
    a->Set_CreatedAt(XMLTarihSaat(ov::TDateTime::fromDateTime(ov::clock().now())));
    a->Set_ProcessType(islemTipi);
    a->Set_Cb(DM1->SBT_GumrukMusaviriKodu);
}

// The PDF as the last element; the digest is of the text the document holds.
// The document of the PDF at `yol`; its bytes as read go to `pdf`.
QString belgeYaz(IXMLArchive_JobOrder* j, const QString& yol, const char* belgeTipi,
                 QByteArray& pdf) {
    IXMLArchive_JobOrder_Documents* d = j->Get_Documents()->Add();
    d->Set_Description(dosyaAdi(yol));
    d->Set_DocType(QString::fromLatin1(belgeTipi));
    pdf = pdfOku(yol);
    d->Set_Data(Base64Satirli(pdf));
    return MD5String(d->Get_Data());
}

QString yilAyYolu(const QString& taban, const QString& dosya, ov::TDateTime tarih) {
    const QDate g = tarih.date();
    const QString yil = taban + QString::number(g.year());
    const QString ay = yil + u'/' + SayiSifirDoldur(g.month(), 2);
    QDir().mkpath(ay);  // a failure shows when the copy fails
    const QString ad = ov::cleanFileName(dosyaAdi(dosya));
    if (ad.isEmpty())
        return {};
    return ay + u'/' + ad;
}

QString testKlasoru(const QString& ayar, const char* ad) {
    const QString yol = ArsivTabani(ayar) + QString::fromLatin1(ad) + u'/';
    if (QDir(yol).exists() || QDir().mkpath(yol))
        return yol;
    return QDir(ov::workFolder()).absolutePath() + u'/';
}

// The source folder with its own separator at the end (a Windows path as stored keeps "\\").
QString kaynakTabani(const QString& klasor) {
    QString k = klasor.trimmed();
    if (!k.endsWith(u'\\') && !k.endsWith(u'/'))
        k += k.contains(u'/') && !k.contains(u'\\') ? u'/' : u'\\';
    return k;
}

// A name from data names a file in the source folder, never another folder.
bool klasorAyiraciVar(const QString& ad) {
    return ad.contains(u'/') || ad.contains(u'\\');
}

bool pdfCheck(ov::Dataset& d, const char* sutun, const QString& kaynakKlasor,
              const QString& beklenen) {
    ov::Field& yol = d.fieldByName(QLatin1String(sutun));
    if (!yol.asString().isEmpty() || kaynakKlasor.trimmed().isEmpty() || beklenen.isEmpty() ||
        !QFileInfo::exists(beklenen))
        return false;
    if (d.state() == ov::DatasetState::Browse)
        d.edit();
    yol.setValue(beklenen);
    d.post();
    d.edit();
    return true;
}

}  // namespace

TArsivPaketi FaturaImagePaketHazirla(ov::Dataset& Fatura) {
    auto m = [&](const char* ad) { return Fatura.fieldByName(QLatin1String(ad)).asString(); };
    const ov::TDateTime tarih = Fatura.fieldByName(QStringLiteral("FaturaTarihi")).asDateTime();
    ov::xml::Document doc;
    IXMLArchive* a = GetArchive(doc);
    kokYaz(a, m("FaturaTipi"));
    IXMLArchive_JobOrder* j = a->Get_JobOrder();
    j->Set_CustomsRefNo(m("FaturaNo"));
    j->Set_ERPRefNo(!m("invGUID").isEmpty()
                        ? m("invGUID")
                        : m("FaturaNo") + SayiSifirDoldur(tarih.date().year(), 4));
    j->Set_SendingDate(XMLTarih(tarih));
    IXMLArchive_JobOrder_AdditionalFields* ek = j->Get_AdditionalFields()->Add();
    ek->Set_Type(QStringLiteral("BARKOD"));
    ek->Set_Value(m("FaturaGUID"));
    TArsivPaketi p;
    p.Ozet = belgeYaz(j, m("FaturaImagePath"), "INVOICE_IMAGE", p.Pdf);
    p.Xml = doc.xml();
    return p;
}

QString Beyanname_Imaj_PaketHazirla(ov::Dataset& OnBeyanname, TMesajStrList& MesajStrList,
                                    QByteArray* Pdf) {
    const int dosyaID = OnBeyanname.fieldByName(QStringLiteral("TesnarDosyaID")).asInteger();
    OkumaSorgusu t(QStringLiteral("SELECT DOSYAID,DOSYAYIL,DOSYANO,TESCILNO,TESCILTARIHI FROM "
                                  "DOSYALAR WITH(NOLOCK) WHERE DOSYAID = ?"),
                   {dosyaID});
    const QString tescilNo = t.bos() ? QString() : t.metin("TESCILNO");
    const ov::TDateTime tescilTarihi = t.bos() ? ov::TDateTime() : t.tarih("TESCILTARIHI");

    ov::xml::Document doc;
    IXMLArchive* a = GetArchive(doc);
    kokYaz(a, OnBeyanname.fieldByName(QStringLiteral("BeyanTuru")).asString());
    IXMLArchive_JobOrder* j = a->Get_JobOrder();
    j->Set_CustomsRefNo(tescilNo);
    j->Set_DeclarationNo(tescilNo);
    j->Set_ERPRefNo(QString());
    j->Set_SendingDate(XMLTarih(tescilTarihi));
    QByteArray pdf;
    const QString ozet =
        belgeYaz(j, OnBeyanname.fieldByName(QStringLiteral("BeyannameImagePath")).asString(),
                 "DECLARATION_IMAGE", pdf);
    if (Pdf)
        *Pdf = pdf;
    MesajStrList.append({doc.xml(), QString()});
    return ozet;
}

QString ArsivTabani(const QString& ArsivKlasoru) {
    QString t = QDir::fromNativeSeparators(ArsivKlasoru.trimmed());
    if (!t.endsWith(u'/'))
        t += u'/';
    return t;
}

QString FaturaArsivPath(const QString& ArsivKlasoru, const QString& DosyaAdi, ov::TDateTime Tarih) {
    return yilAyYolu(ArsivTabani(ArsivKlasoru), DosyaAdi, Tarih);
}

QString BeyannameArsivPath(const QString& ArsivKlasoru, const QString& DosyaAdi,
                           ov::TDateTime Tarih) {
    return yilAyYolu(ArsivTabani(ArsivKlasoru) + QStringLiteral("Beyannameler/"), DosyaAdi, Tarih);
}

QString FaturaTestDosyalariKlasoru(const QString& ArsivKlasoru) {
    return testKlasoru(ArsivKlasoru, "Test");
}

QString BeyannameTestDosyalariKlasoru(const QString& ArsivKlasoru) {
    return testKlasoru(ArsivKlasoru, "XMLDosyalar");
}

QString PDFArsiveKopyala(const QString& Kaynak, const QString& Hedef, const QByteArray& Pdf) {
    const QString kaynak = QDir::fromNativeSeparators(Kaynak);
    if (Hedef.isEmpty() || QDir::fromNativeSeparators(Hedef) == kaynak || QFileInfo::exists(Hedef))
        return {};
    if (!Pdf.isEmpty()) {
        QSaveFile f(Hedef);
        if (!f.open(QIODevice::WriteOnly) || f.write(Pdf) != Pdf.size() || !f.commit())
            throw ov::DbError(Kaynak + QStringLiteral(" arşive kopyalanamadı: ") + f.errorString());
        return Hedef;
    }
    QFile f(kaynak);
    if (!f.copy(Hedef))
        throw ov::DbError(Kaynak + QStringLiteral(" arşive kopyalanamadı: ") + f.errorString());
    return Hedef;
}

void PDFKaynaginiSil(const QString& Kaynak) {
    QFile f(QDir::fromNativeSeparators(Kaynak));
    if (f.exists() && !f.remove())
        throw ov::DbError(Kaynak + QStringLiteral(" silinemedi: ") + f.errorString());
}

QString BeyannamePDFBeklenenYol(const QString& KaynakKlasor, const QString& TescilNo, int DosyaYil,
                                int DosyaNo) {
    if (klasorAyiraciVar(TescilNo))
        return {};
    return kaynakTabani(KaynakKlasor) + QStringLiteral("BEYANNAMEveEKLILISTE_") + TescilNo + u'_' +
           QString::number(DosyaYil) + u'_' + SayiSifirDoldur(DosyaNo, 6) + QStringLiteral(".pdf");
}

QString BeyannamePDFBeklenenYol(const QString& KaynakKlasor, int TesnarDosyaID) {
    if (TesnarDosyaID <= 0)
        return {};
    OkumaSorgusu t(QStringLiteral("SELECT TESCILNO,DOSYAYIL,DOSYANO FROM DOSYALAR WITH(NOLOCK) "
                                  "WHERE DOSYAID = ?"),
                   {TesnarDosyaID});
    if (t.bos() || t.metin("TESCILNO").isEmpty())
        return {};
    return BeyannamePDFBeklenenYol(KaynakKlasor, t.metin("TESCILNO"), t.tam("DOSYAYIL"),
                                   t.tam("DOSYANO"));
}

bool FaturaPDFCheck(ov::Dataset& Fatura, const QString& KaynakKlasor) {
    return pdfCheck(Fatura, "FaturaImagePath", KaynakKlasor,
                    FaturaPDFBeklenenYol(
                        KaynakKlasor, Fatura.fieldByName(QStringLiteral("FaturaGUID")).asString()));
}

bool BeyannamePDFCheck(ov::Dataset& OnBeyanname, const QString& KaynakKlasor) {
    if (!OnBeyanname.fieldByName(QStringLiteral("BeyannameImagePath")).asString().isEmpty())
        return false;
    return pdfCheck(
        OnBeyanname, "BeyannameImagePath", KaynakKlasor,
        BeyannamePDFBeklenenYol(
            KaynakKlasor, OnBeyanname.fieldByName(QStringLiteral("TesnarDosyaID")).asInteger()));
}
