// A WoIn with one invoice of 2,000 lines, every child set, built and written (goal: <= 15 ms).
#include <benchmark/benchmark.h>

#include "partnerdocs/WoIn.h"

namespace {

void fillDuty(IXMLDuty* d) {
    d->Set_DutyCode(QStringLiteral("KDV"));
    d->Set_DutyDesc(QStringLiteral("Katma Değer Vergisi"));
    d->Set_DutyBase(QStringLiteral("12345.67"));
    d->Set_DutyRate(QStringLiteral("18"));
    d->Set_DutyValue(QStringLiteral("2222.22"));
    d->Set_DutyPaymentType(QStringLiteral("1"));
    d->Set_PaymentMethod(QStringLiteral("P"));
}

void fillParty(IXMLPartner* p) {
    p->Set_PartnerType(QStringLiteral("SH"));
    p->Set_TINumber(QStringLiteral("1234567890"));
    p->Set_IIKS(QStringLiteral("I"));
    p->Set_AddrNo(QStringLiteral("100"));
    p->Set_AddrName(QStringLiteral("Zev Otomotiv A.Ş."));
    p->Set_AddrStreet(QStringLiteral("Organize Sanayi Bölgesi 4. Cadde"));
    p->Set_AddrCity(QStringLiteral("Bursa"));
    p->Set_AddrCtry(QStringLiteral("TR"));
    p->Set_AddrState(QStringLiteral("16"));
    p->Set_AddrZip(QStringLiteral("16140"));
    p->Set_AddrRelation(QStringLiteral("R"));
}

void fillLine(IXMLWoIn_Invoice_InvoiceLine* l, int i) {
    const QString n = QString::number(i);
    l->Set_ActionCode(QStringLiteral("C"));
    l->Set_LineNo(i);
    l->Set_JobOrderLine(i);
    l->Set_Amount(QStringLiteral("1234.56"));
    l->Set_DiscountAmount(QStringLiteral("0"));
    l->Set_CostAmount(QStringLiteral("12.5"));
    l->Set_NWeight(QStringLiteral("10.250"));
    l->Set_GWeight(QStringLiteral("11.000"));
    l->Set_Quantity(QStringLiteral("4"));
    l->Set_Unit(QStringLiteral("ADET"));
    l->Set_NumberOfPackages(2);
    l->Set_PackageType(QStringLiteral("PK"));
    l->Set_RegimeCode(QStringLiteral("4000"));
    IXMLWoIn_Invoice_InvoiceLine_Item* it = l->Get_Item();
    it->Set_ItemNo(QStringLiteral("PN-") + n);
    it->Set_ItemDesc(QStringLiteral("Ön tampon braketi"));
    it->Set_UnitPrice(QStringLiteral("308.64"));
    it->Set_HsCode(QStringLiteral("870829900000"));
    it->Set_StatisticalQuantity(QStringLiteral("4"));
    it->Set_StatisticalUom(QStringLiteral("C62"));
    it->Set_Coo(QStringLiteral("DE"));
    it->Set_DelNoteNo(QStringLiteral("DN") + n);
    it->Set_DelNoteLineNo(i);
    it->Set_DelNoteDate(QStringLiteral("2024-03-05"));
    it->Set_OrderNo(QStringLiteral("PO") + n);
    it->Set_OrderLineNo(i);
    IXMLWoIn_Invoice_InvoiceLine_Document* doc = l->Get_Document()->Add();
    doc->Set_DocCode(QStringLiteral("N380"));
    doc->Set_DocType(QStringLiteral("F"));
    doc->Set_DocNo(QStringLiteral("D1"));
    doc->Set_DocDate(QStringLiteral("2024-03-05"));
    doc->Set_Answer(QStringLiteral("E"));
    doc->Set_DocumentNo(QStringLiteral("D1"));
    doc->Set_DocumentDate(QStringLiteral("2024-03-05"));
    l->Get_TirCarnet()->Add()->Set_TirCarnetNumber(QStringLiteral("TIR1"));
    IXMLWoIn_Invoice_InvoiceLine_PaymentInformation* pay = l->Get_PaymentInformation();
    pay->Set_PaymentType(QStringLiteral("1"));
    pay->Set_PaymentDate(QStringLiteral("2024-03-05"));
    pay->Set_PaymentBankCode(QStringLiteral("0010"));
    pay->Set_PaymentBankBranchCode(QStringLiteral("0001"));
    pay->Set_PaymentGroupNumber(QStringLiteral("G1"));
    pay->Set_PaymentGroupAmount(QStringLiteral("100.00"));
    IXMLIsTakip* t = l->Get_IsTakip()->Add();
    t->Set_IsTakipKodu(QStringLiteral("K"));
    t->Set_IsTakipAciklamasi(QStringLiteral("A"));
    t->Set_IsTakipGirenKullanici(QStringLiteral("U"));
    t->Set_Metin(QStringLiteral("M"));
    t->Set_IsTakipTarihi(QStringLiteral("2024-03-05"));
    IXMLWoIn_Invoice_InvoiceLine_RegimeSpecific* r = l->Get_RegimeSpecific()->Add();
    r->Set_DeclarationType(QStringLiteral("IM"));
    r->Set_RefInvoiceNo(QStringLiteral("INV1"));
    r->Set_RefInvoiceLineNo(i);
    r->Set_RefRegistrationNo(QStringLiteral("24340100IM000001"));
    r->Set_RefRegistrationDate(QStringLiteral("2024-03-05"));
    r->Set_RefRegistrationLineNo(1);
    r->Set_Quantity(QStringLiteral("4"));
    r->Set_QuantityUom(QStringLiteral("C62"));
    r->Set_BwhCode(QStringLiteral("B1"));
    r->Set_AddInfo(QStringLiteral("X"));
    r->Set_IprCertificate(QStringLiteral("C"));
    r->Set_IprLine(QStringLiteral("1"));
    IXMLWoIn_Invoice_InvoiceLine_RegistrationInfo* ri = l->Get_RegistrationInfo()->Add();
    ri->Set_RegistrationType(QStringLiteral("T"));
    ri->Set_RegistrationNumber(QStringLiteral("24340100IM000001"));
    ri->Set_RegistrationDate(QStringLiteral("2024-03-05"));
    ri->Set_RegistrationLineNo(1);
    ri->Set_RegistrationPackageCount(2);
    ri->Set_LineInformation(QStringLiteral("L"));
    ri->Set_ClosureDate(QStringLiteral("2024-03-06"));
    ri->Set_Tempstockexpirydate(QStringLiteral("2024-04-05"));
    fillDuty(l->Get_Duty()->Add());
    IXMLWoIn_Invoice_InvoiceLine_ProcessBasedFields* pb = l->Get_ProcessBasedFields();
    pb->Set_CustomCode(QStringLiteral("340100"));
    pb->Set_ProofOfExitDate(QStringLiteral("2024-03-05"));
    pb->Set_BwhCode(QStringLiteral("B1"));
    pb->Set_BwhUnloadingDate(QStringLiteral("2024-03-05"));
    pb->Set_BwhUnloadingQty(QStringLiteral("4"));
    pb->Set_BwhUnloadingPackQty(2);
    pb->Set_GeneralBWH(QStringLiteral("G"));
    pb->Set_DamagedMaterial(QStringLiteral("N"));
    pb->Set_BwhUnloadingComment(QStringLiteral("-"));
    pb->Set_AuthorizedInvoiceNumber(QStringLiteral("A1"));
    pb->Set_CancelledInvoiceId(QStringLiteral(""));
    pb->Set_TpsApprovalId(QStringLiteral("T1"));
    pb->Set_TpsApprovalDate(QStringLiteral("2024-03-05"));
    pb->Set_TaxReceiptNo(QStringLiteral("R1"));
    pb->Set_TaxReceiptDate(QStringLiteral("2024-03-05"));
    pb->Set_UrgentFlag(QStringLiteral("N"));
    pb->Set_RemovedLine(QStringLiteral("N"));
    IXMLContainerInfo* c = l->Get_ContainerInfo()->Add();
    c->Set_ContainerType(QStringLiteral("40HC"));
    c->Set_ContainerNumber(QStringLiteral("MSCU1234567"));
    c->Set_CountryKey(QStringLiteral("DE"));
    IXMLWoIn_Invoice_InvoiceLine_AdditionalFields* af = l->Get_AdditionalFields()->Add();
    af->Set_Type(QStringLiteral("BARKOD"));
    af->Set_Value(QStringLiteral("123"));
}

void build(ov::xml::Document& doc, int lines) {
    IXMLWoIn* w = GetWoIn(doc);
    w->Set_ActionCode(QStringLiteral("CREATE"));
    w->Set_Source(QStringLiteral("Velmora"));
    w->Set_Version(QStringLiteral("1"));
    w->Set_Guid(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    w->Set_CreatedAt(QStringLiteral("2024-03-05T10:11:12.123Z"));
    w->Set_ProcessType(QStringLiteral("IM"));
    w->Set_Cb(QStringLiteral("CB01"));
    IXMLWoIn_JobOrder* j = w->Get_JobOrder();
    j->Set_JobOrderID(QStringLiteral("J1"));
    j->Set_NumberOfPackages(10);
    fillParty(j->Get_Partners()->Add());
    IXMLWoIn_Invoice* inv = w->Get_Invoice()->Add();
    inv->Set_InvoiceNo(QStringLiteral("INV1"));
    inv->Set_NumberOfPackages(lines);
    fillDuty(inv->Get_Duty()->Add());
    for (int i = 1; i <= lines; ++i) {
        fillLine(inv->Get_InvoiceLine()->Add(), i);
    }
}

void buildAndWrite(benchmark::State& state) {
    const int lines = int(state.range(0));
    qsizetype bytes = 0;
    for (auto _ : state) {
        ov::xml::Document doc;
        build(doc, lines);
        const QByteArray xml = doc.toUtf8();
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(buildAndWrite)->Arg(2000)->Unit(benchmark::kMillisecond);

// The parts: building alone, and writing a built document.
void buildOnly(benchmark::State& state) {
    for (auto _ : state) {
        ov::xml::Document doc;
        build(doc, int(state.range(0)));
    }
}
BENCHMARK(buildOnly)->Arg(2000)->Unit(benchmark::kMillisecond);

void writeOnly(benchmark::State& state) {
    ov::xml::Document doc;
    build(doc, int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.toUtf8().constData());
    }
}
BENCHMARK(writeOnly)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
