#include <gtest/gtest.h>

#include <functional>

#include "PartnerDocsTestSupport.h"
#include "partnerdocs/WoIn.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::xml::Document;

namespace {

QString woin(const QString& inner) {
    return ov::test::partnerXml("WoIn", inner);
}

}  // namespace

TEST(WoIn, OperationScriptsGiveExactXml) {
    struct Case {
        const char* name;
        std::function<void(IXMLWoIn*)> script;
        QString want;
    } cases[] = {
        {"new document holds the root only", [](IXMLWoIn*) {}, woin("")},
        {"first touch decides the order",
         [](IXMLWoIn* w) {
             w->Set_Cb("CB1");
             w->Set_ActionCode("A");
             w->Set_ActionCode("B");
         },
         woin("<Cb>CB1</Cb><ActionCode>B</ActionCode>")},
        {"header after the job order stands after it",
         [](IXMLWoIn* w) {
             w->Set_ActionCode("A");
             w->Get_JobOrder()->Set_JobOrderID("J1");
             EXPECT_EQ(w->Get_JobOrder(), w->Get_JobOrder());
             w->Set_Source("Velmora");
         },
         woin("<ActionCode>A</ActionCode><JobOrder><JobOrderID>J1</JobOrderID></JobOrder>"
              "<Source>Velmora</Source>")},
        {"job order values and misspelt names",
         [](IXMLWoIn* w) {
             IXMLWoIn_JobOrder* j = w->Get_JobOrder();
             j->Set_JoborderCreator("U");
             j->Set_CustomCode("C");
             j->Set_NumberOfPackages(12);
             j->Set_GWeight("1.234,50");
             EXPECT_EQ(j->Get_NumberOfPackages(), 12);
         },
         woin("<JobOrder><JoborderCreator>U</JoborderCreator><CustomCode>C</CustomCode>"
              "<NumberOfPackages>12</NumberOfPackages><GWeight>1.234,50</GWeight></JobOrder>")},
        {"job order parties are siblings without address block",
         [](IXMLWoIn* w) {
             IXMLPartnerList* parties = w->Get_JobOrder()->Get_Partners();
             parties->Add()->Set_PartnerType("SH");
             IXMLPartner* second = parties->Add();
             second->Set_TINumber("123");
             second->Set_IIKS("I");
             EXPECT_EQ(parties->Count(), 2);
             EXPECT_EQ(w->Get_JobOrder()->Get_IsTakip()->Count(), 0);
         },
         woin("<JobOrder><Partners><PartnerType>SH</PartnerType></Partners>"
              "<Partners><TINumber>123</TINumber><IIKS>I</IIKS></Partners></JobOrder>")},
        {"job tracking, container and carnet under the job order",
         [](IXMLWoIn* w) {
             IXMLWoIn_JobOrder* j = w->Get_JobOrder();
             IXMLIsTakip* t = j->Get_IsTakip()->Add();
             t->Set_IsTakipGirenKullanici("ali");
             t->Set_Metin("m");
             j->Get_ContainerInfo()->Add()->Set_ContainerNumber("C1");
             j->Get_TirCarnet()->Add()->Set_TirCarnetNumber("T1");
         },
         woin("<JobOrder><IsTakip><IsTakipGirenKullanici>ali</IsTakipGirenKullanici>"
              "<Metin>m</Metin></IsTakip><ContainerInfo><ContainerNumber>C1</ContainerNumber>"
              "</ContainerInfo><TirCarnet><TirCarnetNumber>T1</TirCarnetNumber></TirCarnet>"
              "</JobOrder>")},
        {"invoices are siblings; insert 0 goes before the header",
         [](IXMLWoIn* w) {
             w->Set_ActionCode("A");
             w->Set_Source("S");
             w->Get_Invoice()->Add()->Set_InvoiceNo("2");
             w->Get_Invoice()->Insert(0)->Set_InvoiceNo("1");
             EXPECT_EQ(w->Get_Invoice()->Count(), 2);
             EXPECT_EQ(w->Get_Invoice()->Get_Item(0)->Get_InvoiceNo(), "1");
         },
         woin("<Invoice><InvoiceNo>1</InvoiceNo></Invoice><ActionCode>A</ActionCode>"
              "<Source>S</Source><Invoice><InvoiceNo>2</InvoiceNo></Invoice>")},
        {"invoice names and its party address block",
         [](IXMLWoIn* w) {
             IXMLWoIn_Invoice* inv = w->Get_Invoice()->Add();
             inv->Set_HouseBillofLading("H");
             inv->Set_IncoTermdesc("D");
             inv->Set_InvGUID("G");
             inv->Set_NumberOfPackages(3);
             IXMLWoIn_Invoice_Partners* p = inv->Get_Partners()->Add();
             p->Set_AddrNo("1");
             p->Get_PartnerAddress()->Set_AddrNo("2");
             p->Get_PartnerAddress()->Set_IIKS("K");
             inv->Get_ProcessBasedFields()->Set_ContanierNo("X");
             inv->Get_AddCosts()->Add()->Set_Type("NAVLUN");
             inv->Get_AdditionalFields()->Add()->Set_Loader("L");
         },
         woin("<Invoice><HouseBillofLading>H</HouseBillofLading><IncoTermdesc>D</IncoTermdesc>"
              "<InvGUID>G</InvGUID><NumberOfPackages>3</NumberOfPackages><Partners>"
              "<AddrNo>1</AddrNo><PartnerAddress><AddrNo>2</AddrNo><IIKS>K</IIKS>"
              "</PartnerAddress></Partners><ProcessBasedFields><ContanierNo>X</ContanierNo>"
              "</ProcessBasedFields><AddCosts><Type>NAVLUN</Type></AddCosts>"
              "<AdditionalFields><Loader>L</Loader></AdditionalFields></Invoice>")},
        {"a duty holds what was touched; a read adds an empty child",
         [](IXMLWoIn* w) {
             IXMLDuty* d = w->Get_Invoice()->Add()->Get_Duty()->Add();
             d->Set_DutyCode("KDV");
             d->Set_DutyValue("18,00");
             EXPECT_EQ(d->Get_DutyRate(), "");
         },
         woin("<Invoice><Duty><DutyCode>KDV</DutyCode><DutyValue>18,00</DutyValue>"
              "<DutyRate></DutyRate></Duty></Invoice>")},
        {"invoice lines with their blocks and lists",
         [](IXMLWoIn* w) {
             IXMLWoIn_Invoice* inv = w->Get_Invoice()->Add();
             for (int i = 1; i <= 2; ++i) {
                 IXMLWoIn_Invoice_InvoiceLine* l = inv->Get_InvoiceLine()->Add();
                 l->Set_LineNo(i);
                 l->Set_Quantity("1,5");
             }
             IXMLWoIn_Invoice_InvoiceLine* l = inv->Get_InvoiceLine()->Get_Item(1);
             l->Get_Item()->Set_DelNoteLineNo(7);
             l->Get_RegimeSpecific()->Add()->Set_Quantity("2");
             l->Get_RegistrationInfo()->Add()->Set_Tempstockexpirydate("2024-01-01");
             l->Get_ProcessBasedFields()->Set_BwhUnloadingPackQty(4);
             l->Get_ProcessBasedFields()->Set_GeneralBWH("E");
             l->Get_AdditionalFields()->Add()->Set_Value("V");
             l->Get_Document()->Add()->Set_DocumentNo("D");
             l->Get_PaymentInformation()->Set_PaymentType("P");
             l->Get_Duty()->Add()->Set_DutyCode("GV");
             l->Get_TirCarnet()->Add();
             l->Get_ContainerInfo()->Add();
             l->Get_IsTakip()->Add();
         },
         woin("<Invoice><InvoiceLine><LineNo>1</LineNo><Quantity>1,5</Quantity></InvoiceLine>"
              "<InvoiceLine><LineNo>2</LineNo><Quantity>1,5</Quantity><Item>"
              "<DelNoteLineNo>7</DelNoteLineNo></Item><RegimeSpecific><Quantity>2</Quantity>"
              "</RegimeSpecific><RegistrationInfo><Tempstockexpirydate>2024-01-01"
              "</Tempstockexpirydate></RegistrationInfo><ProcessBasedFields>"
              "<BwhUnloadingPackQty>4</BwhUnloadingPackQty><GeneralBWH>E</GeneralBWH>"
              "</ProcessBasedFields><AdditionalFields><Value>V</Value></AdditionalFields>"
              "<Document><DocumentNo>D</DocumentNo></Document><PaymentInformation>"
              "<PaymentType>P</PaymentType></PaymentInformation><Duty><DutyCode>GV</DutyCode>"
              "</Duty><TirCarnet/><ContainerInfo/><IsTakip/></InvoiceLine></Invoice>")},
        {"insert 0 on an invoice's lines goes before its first child",
         [](IXMLWoIn* w) {
             IXMLWoIn_Invoice* inv = w->Get_Invoice()->Add();
             inv->Set_ActionCode("A");
             inv->Get_InvoiceLine()->Insert(0)->Set_ActionCode("L");
         },
         woin("<Invoice><InvoiceLine><ActionCode>L</ActionCode></InvoiceLine>"
              "<ActionCode>A</ActionCode></Invoice>")},
        {"markup stored unchanged and escaped when written",
         [](IXMLWoIn* w) {
             w->Set_Source("<a & b>");
             EXPECT_EQ(w->Get_Source(), "<a & b>");
         },
         woin("<Source>&lt;a &amp; b&gt;</Source>")},
    };
    for (const Case& c : cases) {
        Document doc;
        c.script(GetWoIn(doc));
        EXPECT_EQ(doc.xml(), c.want) << c.name;
    }
}

TEST(WoIn, IntegerReadOfMissingChildFailsAndLeavesItEmpty) {
    Document doc;
    IXMLWoIn_JobOrder* j = GetWoIn(doc)->Get_JobOrder();
    EXPECT_EQ(ov::test::xmlErrorOf([&] { j->Get_NumberOfPackages(); }),
              "Could not convert variant of type (Null) into type (Integer)");
    EXPECT_EQ(doc.xml(), woin("<JobOrder><NumberOfPackages></NumberOfPackages></JobOrder>"));
    EXPECT_EQ(ov::test::xmlErrorOf([&] { GetWoIn(doc)->Get_Invoice()->Get_Item(0); }),
              "List index out of bounds (0)");
}

TEST(WoIn, ChildrenOfOneNameFollowTheirParentsClass) {
    Document doc;
    IXMLWoIn_Invoice* inv = GetWoIn(doc)->Get_Invoice()->Add();
    IXMLWoIn_Invoice_InvoiceLine* line = inv->Get_InvoiceLine()->Add();
    // Generic lookups get the classes their parent registered.
    EXPECT_NE(
        dynamic_cast<TXMLWoIn_Invoice_ProcessBasedFields*>(inv->childNode("ProcessBasedFields")),
        nullptr);
    EXPECT_NE(dynamic_cast<TXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields*>(
                  line->childNode("ProcessBasedFields")),
              nullptr);
    EXPECT_NE(dynamic_cast<TXMLDuty*>(line->Get_Duty()->Add()), nullptr);
    EXPECT_EQ(ov::test::xmlErrorOf([&] { line->childNode("Item")->as<TXMLWoIn_Invoice>(); }),
              "Interface not supported");
}

TEST(WoIn, PartnerNamespaceHostIsASetting) {
    EXPECT_EQ(partnerNamespace(), "http://partner.example/2019/XMLSchema");
    setPartnerNamespaceHost(" www.ortak.test ");
    Document doc;
    GetWoIn(doc);
    EXPECT_EQ(doc.xml(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<WoIn xmlns=\"http://www.ortak.test/2019/XMLSchema\"/>");
    setPartnerNamespaceHost("");
    EXPECT_EQ(partnerNamespaceHost(), "partner.example");
}
