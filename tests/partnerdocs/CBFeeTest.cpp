#include <gtest/gtest.h>

#include <functional>

#include "PartnerDocsTestSupport.h"
#include "partnerdocs/CBFee.h"
#include "platform/xml/XmlErrorText.h"
#include "support/QtPrint.h"

using ov::test::xmlErrorOf;
using ov::xml::Document;

namespace {

QString cbfee(const QString& inner) {
    return ov::test::partnerXml("CBFee", inner);
}

}  // namespace

TEST(CBFee, OperationScriptsGiveExactXml) {
    struct Case {
        const char* name;
        std::function<void(IXMLCBFee*)> script;
        QString want;
    } cases[] = {
        {"new document holds the root only", [](IXMLCBFee*) {}, cbfee("")},
        {"fee documents are siblings; insert 0 goes before the header",
         [](IXMLCBFee* f) {
             f->Set_ActionCode("A");
             f->Get_Documents()->Add()->Set_Company("1");
             f->Get_Documents()->Add()->Set_Company("2");
             EXPECT_EQ(f->Get_Documents()->Get_Item(1)->Get_Company(), "2");
             f->Get_Documents()->Insert(0)->Set_Company("0");
             EXPECT_EQ(f->Get_Documents()->Get_Item(0)->Get_Company(), "0");
         },
         cbfee("<Documents><Company>0</Company></Documents><ActionCode>A</ActionCode>"
               "<Documents><Company>1</Company></Documents><Documents><Company>2</Company>"
               "</Documents>")},
        {"three parties of one fee document",
         [](IXMLCBFee* f) {
             IXMLCBFee_Documents* d = f->Get_Documents()->Add();
             for (const char* type : {"A", "B", "C"}) {
                 d->Get_Partners()->Add()->Set_PartnerType(type);
             }
             EXPECT_EQ(d->Get_Partners()->Count(), 3);
         },
         cbfee("<Documents><Partners><PartnerType>A</PartnerType></Partners><Partners>"
               "<PartnerType>B</PartnerType></Partners><Partners><PartnerType>C</PartnerType>"
               "</Partners></Documents>")},
        {"integers, spellings and the print-out flag",
         [](IXMLCBFee* f) {
             IXMLCBFee_Documents* d = f->Get_Documents()->Add();
             d->Set_TrucksContainers(12);
             EXPECT_EQ(d->Get_TrucksContainers(), 12);
             EXPECT_EQ(d->Get_CbExplanation(), "");
             d->Set_TotAmounTwoVat("10");
             d->Set_TotAmountInfLetwoVat("11");
             d->Set_DeclPrintOutFlag("E");
             EXPECT_EQ(d->Get_DeclPrintOutFlag(), "E");
             d->Get_Transport()->Set_TrnNo(-3);
             d->Get_Calc()->Set_NCTSflag("H");
         },
         cbfee("<Documents><TrucksContainers>12</TrucksContainers><CbExplanation>"
               "</CbExplanation><TotAmounTwoVat>10</TotAmounTwoVat><TotAmountInfLetwoVat>11"
               "</TotAmountInfLetwoVat><DeclPrintOutFlag>E</DeclPrintOutFlag><Transport>"
               "<TrnNo>-3</TrnNo></Transport><Calc><NCTSflag>H</NCTSflag></Calc></Documents>")},
        {"expense and information letter each carry their own ExpType",
         [](IXMLCBFee* f) {
             IXMLCBFee_Documents* d = f->Get_Documents()->Add();
             d->Get_Expense()->Add()->Set_ExpType("E1");
             IXMLCBFee_Documents_InfLet* i = d->Get_InfLet()->Add();
             i->Set_ExpType("I1");
             i->Set_ExpAmountwoVat("5");
             EXPECT_EQ(d->Get_Expense()->Get_Item(0)->Get_ExpType(), "E1");
             EXPECT_EQ(d->Get_Insurance(), d->Get_Insurance());
         },
         cbfee("<Documents><Expense><ExpType>E1</ExpType></Expense><InfLet><ExpType>I1"
               "</ExpType><ExpAmountwoVat>5</ExpAmountwoVat></InfLet><Insurance/></Documents>")},
    };
    for (const Case& c : cases) {
        Document doc;
        c.script(GetCBFee(doc));
        EXPECT_EQ(doc.xml(), c.want) << c.name;
    }
}

TEST(CBFee, ReadsOfEmptyValuesFailAndKeepTheElement) {
    Document doc;
    IXMLCBFee_Documents* d = GetCBFee(doc)->Get_Documents()->Add();
    EXPECT_EQ(xmlErrorOf([&] { d->Get_NumberOfDecl(); }),
              "Could not convert variant of type (Null) into type (Integer)");
    EXPECT_EQ(xmlErrorOf([&] { d->Get_DeclPrintOutFlag(); }),
              "Could not convert variant of type (Null) into type (String)");
    EXPECT_EQ(doc.xml(), cbfee("<Documents><NumberOfDecl></NumberOfDecl><DeclPrintOutFlag>"
                               "</DeclPrintOutFlag></Documents>"));
}

TEST(CBFee, SecondBindingReachesTheSameRoot) {
    Document doc;
    GetCBFee(doc)->Set_Cb("C");
    EXPECT_EQ(GetCBFee(doc)->Get_Cb(), "C");
    EXPECT_EQ(doc.xml(), cbfee("<Cb>C</Cb>"));
}
