#include <gtest/gtest.h>

#include "PartnerDocsTestSupport.h"
#include "partnerdocs/Archive.h"
#include "platform/text/TurkishText.h"
#include "support/QtPrint.h"

using ov::xml::Document;

TEST(Archive, InvoiceImageDocumentInTheOrderOfTouch) {
    Document doc;
    IXMLArchive* a = GetArchive(doc);
    a->Set_ActionCode("ARCHIVE");
    a->Set_Source("Velmora");
    a->Set_Version("1");
    a->Set_CreatedAt("2024-03-05T10:11:12.123Z");
    a->Set_ProcessType("IM");
    a->Set_Cb("CB01");
    IXMLArchive_JobOrder* j = a->Get_JobOrder();
    j->Set_CustomsRefNo("A-17");
    j->Set_ERPRefNo("");
    j->Set_SendingDate("2024-03-05");
    IXMLArchive_JobOrder_AdditionalFields* f = j->Get_AdditionalFields()->Add();
    f->Set_Type("BARKOD");
    f->Set_Value("");
    IXMLArchive_JobOrder_Documents* d = j->Get_Documents()->Add();
    d->Set_Description("x.pdf");
    d->Set_DocType("INVOICE_IMAGE");
    // 60 bytes make one full Base64 line, its CR LF and a short second line.
    const QString data = QString::fromLatin1(ov::base64WithLineBreaks(QByteArray(60, 'a')));
    ASSERT_TRUE(data.contains("\r\n"));
    d->Set_Data(data);
    EXPECT_EQ(doc.xml(),
              ov::test::partnerXml(
                  "Archive",
                  "<ActionCode>ARCHIVE</ActionCode><Source>Velmora</Source><Version>1</Version>"
                  "<CreatedAt>2024-03-05T10:11:12.123Z</CreatedAt><ProcessType>IM</ProcessType>"
                  "<Cb>CB01</Cb><JobOrder><CustomsRefNo>A-17</CustomsRefNo><ERPRefNo></ERPRefNo>"
                  "<SendingDate>2024-03-05</SendingDate><AdditionalFields><Type>BARKOD</Type>"
                  "<Value></Value></AdditionalFields><Documents><Description>x.pdf</Description>"
                  "<DocType>INVOICE_IMAGE</DocType><Data>" +
                      data + "</Data></Documents></JobOrder>"));
}

TEST(Archive, LargeDataReadsBackUnchanged) {
    // A Base64 PDF of several megabytes with its CR LF breaks, as the image packages store it.
    QByteArray pdf(3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < pdf.size(); ++i) {
        pdf[i] = char(i * 131 % 251);
    }
    const QString data = QString::fromLatin1(ov::base64WithLineBreaks(pdf));
    Document doc;
    IXMLArchive_JobOrder_Documents* d = GetArchive(doc)->Get_JobOrder()->Get_Documents()->Add();
    d->Set_Data(data);
    EXPECT_EQ(d->Get_Data(), data);
    const QByteArray xml = doc.toUtf8();
    EXPECT_TRUE(xml.contains(data.left(200).toLatin1()));
    EXPECT_EQ(ov::md5Hex(d->Get_Data().toLatin1()), ov::md5Hex(data.toLatin1()));
}
