#include <gtest/gtest.h>

#include <functional>

#include "PartnerDocsTestSupport.h"
#include "partnerdocs/CustDec.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::test::xmlErrorOf;
using ov::xml::Document;

namespace {

QString custdec(const QString& inner) {
    return ov::test::partnerXml("CustDec", inner);
}

QString head(const QString& inner) {
    return custdec("<Head>" + inner + "</Head>");
}

}  // namespace

TEST(CustDec, OperationScriptsGiveExactXml) {
    struct Case {
        const char* name;
        std::function<void(IXMLCustDec*)> script;
        QString want;
    } cases[] = {
        {"new document holds the root only", [](IXMLCustDec*) {}, custdec("")},
        {"header and one head",
         [](IXMLCustDec* c) {
             c->Set_ActionCode("A");
             c->Get_Head()->Set_Company("Z");
             EXPECT_EQ(c->Get_Head(), c->Get_Head());
             c->Set_Cb("CB");
         },
         custdec("<ActionCode>A</ActionCode><Head><Company>Z</Company></Head><Cb>CB</Cb>")},
        {"integers, texts and spellings of the head",
         [](IXMLCustDec* c) {
             IXMLCustDec_Head* h = c->Get_Head();
             h->Set_NumberOfItems(12);
             h->Set_NumberOfDeclForms("3");
             h->Set_TotalGrossWeight("1.234,5");
             h->Set_CbRefernceNo("R");
             h->Set_FaxInvoince("F");
             EXPECT_EQ(h->Get_NumberOfItems(), 12);
         },
         head("<NumberOfItems>12</NumberOfItems><NumberOfDeclForms>3</NumberOfDeclForms>"
              "<TotalGrossWeight>1.234,5</TotalGrossWeight><CbRefernceNo>R</CbRefernceNo>"
              "<FaxInvoince>F</FaxInvoince>")},
        {"repeated head children stand side by side",
         [](IXMLCustDec* c) {
             IXMLCustDec_Head* h = c->Get_Head();
             h->Get_Supplier()->Add()->Set_AddrName("S1");
             h->Get_Supplier()->Add()->Set_AddrTaxNo("T2");
             h->Get_Partners()->Add()->Set_PartnerType("P");
             h->Get_IncoTerm()->Add()->Set_Desc("FOB");
             h->Get_Item()->Add()->Set_HsCode("8708");
             h->Get_Item()->Add()->Set_DeclItemNo(2);
             EXPECT_EQ(h->Get_Item()->Get_Item(1)->Get_DeclItemNo(), 2);
             EXPECT_EQ(h->Get_Consignee()->Count(), 0);
         },
         head("<Supplier><AddrName>S1</AddrName></Supplier><Supplier><AddrTaxNo>T2</AddrTaxNo>"
              "</Supplier><Partners><PartnerType>P</PartnerType></Partners><IncoTerm>"
              "<Desc>FOB</Desc></IncoTerm><Item><HsCode>8708</HsCode></Item><Item>"
              "<DeclItemNo>2</DeclItemNo></Item>")},
        {"transport means, guarantees and previous declarations",
         [](IXMLCustDec* c) {
             IXMLCustDec_Head* h = c->Get_Head();
             IXMLCustDec_Head_CustTrans* t = h->Get_CustTrans()->Add();
             t->Set_ContInicator("1");
             t->Get_MotInl()->Set_Type("3");
             t->Get_MontBrd()->Set_Contry("DE");
             EXPECT_EQ(h->Get_Guarantor(), h->Get_Guarantor());
             h->Get_Bonds()->Set_OtherDespositRef("O");
             IXMLCustDec_Head_PrevDecl* p = h->Get_PrevDecl()->Add();
             p->Set_HandlingLineNo(3);
             p->Set_Partial("E");
         },
         head("<CustTrans><ContInicator>1</ContInicator><MotInl><Type>3</Type></MotInl>"
              "<MontBrd><Contry>DE</Contry></MontBrd></CustTrans><Guarantor/><Bonds>"
              "<OtherDespositRef>O</OtherDespositRef></Bonds><PrevDecl><HandlingLineNo>3"
              "</HandlingLineNo><Partial>E</Partial></PrevDecl>")},
        {"head calculation, export and value declaration",
         [](IXMLCustDec* c) {
             IXMLCustDec_Head* h = c->Get_Head();
             IXMLCustDec_Head_Calc* calc = h->Get_Calc();
             calc->Set_DefeerredPayment("H");
             for (const char* code : {"1", "2", "3"}) {
                 calc->Get_OverseasExp()->Add()->Set_ExpCode(code);
             }
             EXPECT_EQ(calc->Get_OverseasExp()->Get_Item(0)->Get_ExpCode(), "1");
             calc->Get_InlandExp()->Add()->Set_ExpAmountTL("9");
             calc->Get_Duty()->Add()->Set_DutyCode("KDV");
             h->Get_Export()->Set_CriptoCode("K");
             h->Get_Export()->Set_Consignee("Alıcı");
             IXMLCustDec_Head_Vdf_VdfItem* v = h->Get_Vdf()->Get_VdfItem()->Add();
             v->Set_DeclItemNo(1);
             EXPECT_EQ(v->Get_Field24(), "");
         },
         head(QStringLiteral(
             "<Calc><DefeerredPayment>H</DefeerredPayment><OverseasExp><ExpCode>1</ExpCode>"
             "</OverseasExp><OverseasExp><ExpCode>2</ExpCode></OverseasExp><OverseasExp>"
             "<ExpCode>3</ExpCode></OverseasExp><InlandExp><ExpAmountTL>9</ExpAmountTL>"
             "</InlandExp><Duty><DutyCode>KDV</DutyCode></Duty></Calc><Export><CriptoCode>K"
             "</CriptoCode><Consignee>Alıcı</Consignee></Export><Vdf><VdfItem><DeclItemNo>1"
             "</DeclItemNo><Field24></Field24></VdfItem></Vdf>"))},
        {"an item's calculation is its own class",
         [](IXMLCustDec* c) {
             IXMLCustDec_Head* h = c->Get_Head();
             h->Get_Calc()->Set_CustTaxBaseTL("1");
             IXMLCustDec_Head_Item* item = h->Get_Item()->Add();
             item->Set_ClosureQtyUomDecs("KG");
             item->Set_Cylinder(4);
             IXMLCustDec_Head_Item_Calc* calc = item->Get_Calc();
             calc->Set_CustTaxBaseTL("2");
             calc->Get_InlExp()->Add()->Set_ExpAmountTl("5");
             IXMLCustDec_Head_Item_Calc_PrevDecl* p = calc->Get_PrevDecl()->Add();
             p->Set_DeclNo("D");
             p->Set_DeclItemNo(7);
             EXPECT_EQ(calc->Get_Packing(), calc->Get_Packing());
             calc->Get_Packing()->Set_PCount(10);
             calc->Get_Container()->Add()->Set_ContNo("C");
         },
         head("<Calc><CustTaxBaseTL>1</CustTaxBaseTL></Calc><Item><ClosureQtyUomDecs>KG"
              "</ClosureQtyUomDecs><Cylinder>4</Cylinder><Calc><CustTaxBaseTL>2</CustTaxBaseTL>"
              "<InlExp><ExpAmountTl>5</ExpAmountTl></InlExp><PrevDecl><DeclNo>D</DeclNo>"
              "<DeclItemNo>7</DeclItemNo></PrevDecl><Packing><PCount>10</PCount></Packing>"
              "<Container><ContNo>C</ContNo></Container></Calc></Item>")},
    };
    for (const Case& c : cases) {
        Document doc;
        c.script(GetCustDec(doc));
        EXPECT_EQ(doc.xml(), c.want) << c.name;
    }
}

TEST(CustDec, IntegerReadsOfMissingChildrenFail) {
    Document doc;
    IXMLCustDec_Head* h = GetCustDec(doc)->Get_Head();
    const std::string conversion = "Could not convert variant of type (Null) into type (Integer)";
    EXPECT_EQ(xmlErrorOf([&] { h->Get_NumberOfVehicles(); }), conversion);
    EXPECT_EQ(xmlErrorOf([&] { h->Get_PrevDecl()->Add()->Get_PackageCount(); }), conversion);
    EXPECT_EQ(xmlErrorOf([&] { h->Get_Vdf()->Get_VdfItem()->Add()->Get_DeclItemNo(); }),
              conversion);
    IXMLCustDec_Head_Item* item = h->Get_Item()->Add();
    EXPECT_EQ(xmlErrorOf([&] { item->Get_Cylinder(); }), conversion);
    EXPECT_EQ(item->Get_Color(), "");
    EXPECT_EQ(h->Get_NumberOfDeclForms(), "");
    EXPECT_EQ(xmlErrorOf([&] { h->Get_Item()->Get_Item(1); }), "List index out of bounds (1)");
}

TEST(CustDec, ChildrenOfOneNameFollowTheirParentsClass) {
    Document doc;
    IXMLCustDec_Head* h = GetCustDec(doc)->Get_Head();
    IXMLCustDec_Head_Item* item = h->Get_Item()->Add();
    EXPECT_NE(dynamic_cast<TXMLCustDec_Head_Calc*>(h->childNode("Calc")), nullptr);
    EXPECT_NE(dynamic_cast<TXMLCustDec_Head_Item_Calc*>(item->childNode("Calc")), nullptr);
    EXPECT_NE(
        dynamic_cast<TXMLCustDec_Head_Item_Calc_PrevDecl*>(item->Get_Calc()->Get_PrevDecl()->Add()),
        nullptr);
    EXPECT_EQ(xmlErrorOf([&] { h->childNode("Calc")->as<TXMLCustDec_Head_Item_Calc>(); }),
              "Interface not supported");
}
