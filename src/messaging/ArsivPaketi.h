#pragma once

#include <QByteArray>
#include <QString>

#include "core/FaturaPDFYolu.h"
#include "messaging/PaketOrtak.h"
#include "platform/text/DateTime.h"

namespace ov {
class Dataset;
}

// The document image packages (an Archive with the PDF of an invoice or of a registered
// declaration), the archive folders a sent PDF moves into, the test-file folders and the
// names under which a PDF waits in the source folder.

struct TArsivPaketi {
    QString Xml;
    QString Ozet;    // MD5String of the Base64 text of the PDF as the document holds it
    QByteArray Pdf;  // the PDF's bytes as read for the document: what goes to the archive
};

// The invoice image of the current row of `Fatura` (OV_Fatura; FaturaImagePath names the PDF).
// A PDF that cannot be read throws ov::DbError with the path; writes nothing.
TArsivPaketi FaturaImagePaketHazirla(ov::Dataset& Fatura);

// The declaration image of the current row of `OnBeyanname` (OV_OnBeyanname; BeyanTuru,
// TesnarDosyaID, BeyannameImagePath) and its Tesnar file: appends one entry to MesajStrList
// (MesajStr the XML, IsEmriNo empty) and returns the digest. Throws as the invoice builder.
// `Pdf`, when given, receives the PDF's bytes as read.
QString Beyanname_Imaj_PaketHazirla(ov::Dataset& OnBeyanname, TMesajStrList& MesajStrList,
                                    QByteArray* Pdf = nullptr);

// The base of the archive and test folders: the trimmed setting ending in a separator (an
// empty setting gives the root folder).
QString ArsivTabani(const QString& ArsivKlasoru);

// Where a sent invoice PDF goes: base/yyyy/MM/<file name of DosyaAdi>, the year and month
// folders created when missing. Empty when the path cannot be built.
QString FaturaArsivPath(const QString& ArsivKlasoru, const QString& DosyaAdi, ov::TDateTime Tarih);
// The same under base/Beyannameler/ for a declaration PDF.
QString BeyannameArsivPath(const QString& ArsivKlasoru, const QString& DosyaAdi,
                           ov::TDateTime Tarih);

// The test-file folders, created when missing and ending in a separator: base/Test/ for the
// invoice form, base/XMLDosyalar/ for the pre-declaration form. When the folder cannot be
// made, the program's work folder.
QString FaturaTestDosyalariKlasoru(const QString& ArsivKlasoru);
QString BeyannameTestDosyalariKlasoru(const QString& ArsivKlasoru);

// Moving a sent PDF into the archive, in two steps so that the record can be written in
// between: the copy, when Hedef is not empty, differs from Kaynak and holds no file yet
// (never overwriting); returns Hedef when it copied, else empty. A failed copy throws
// ov::DbError. Then, once the record holds the new path, the source goes (PDFKaynaginiSil,
// throws when it cannot).
// With `Pdf` (the bytes that were sent) those bytes are written to Hedef instead of a copy of
// the file, so the archive holds what the partner got even when the source changed since.
QString PDFArsiveKopyala(const QString& Kaynak, const QString& Hedef, const QByteArray& Pdf = {});
void PDFKaynaginiSil(const QString& Kaynak);

// The file a PDF waits as in the source folder: the folder, its own separator ("\\" for a
// Windows path as stored) when it does not end with one, and <FaturaGUID>.pdf for an invoice,
// BEYANNAMEveEKLILISTE_<TESCILNO>_<DOSYAYIL>_<DOSYANO, 6 digits>.pdf for a declaration.
// Empty when the GUID or number holds a path separator.
QString BeyannamePDFBeklenenYol(const QString& KaynakKlasor, const QString& TescilNo, int DosyaYil,
                                int DosyaNo);
// The declaration PDF expected for a Tesnar file: empty when the file has no row or no
// registration number.
QString BeyannamePDFBeklenenYol(const QString& KaynakKlasor, int TesnarDosyaID);

// The look-ups on showing a message form: when the record's PDF path is empty and the expected
// file exists, stores it in the path column, posts and returns to edit. True when it did.
bool FaturaPDFCheck(ov::Dataset& Fatura, const QString& KaynakKlasor);
bool BeyannamePDFCheck(ov::Dataset& OnBeyanname, const QString& KaynakKlasor);
