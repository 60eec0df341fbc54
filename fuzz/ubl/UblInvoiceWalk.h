#pragma once

// Opens an e-invoice the way the out-of-system e-invoice import does and reads every value that
// import takes from it. Shared by the UBL tests, the benchmark and the fuzz target.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "exchangedocs/ubl/UBLInvoice21.h"

namespace ov::test::ubl {

// A leaf's text and the one attribute read with it ("" when absent).
struct Coded {
    QString text;
    QString code;
    bool operator==(const Coded&) const = default;
};

struct LineRead {
    QString id;
    Coded amount;    // LineExtensionAmount, currencyID
    Coded quantity;  // InvoicedQuantity, unitCode
    Coded price;     // Price/PriceAmount, currencyID
    QString name;
    QString description;
    std::vector<Coded> deliveryTerms;  // Delivery[0]/DeliveryTerms[j]/ID, schemeID
    QString customsId;                 // Delivery[0]/Shipment/GoodsItem[0]/RequiredCustomsID
};

struct InvoiceRead {
    QString uuid;
    QString issueDate;
    QString id;
    QString signatureId;    // Signature[0]/ID
    QString signatoryName;  // Signature[0]/SignatoryParty/PartyName/Name
    std::vector<Coded> buyerIds;
    QString buyerName;
    QString calculationRate;
    std::vector<LineRead> lines;
};

inline QString attributeOf(ov::xml::Node* leaf, const char* name) {
    return leaf->attribute(name).toString();
}

// The invoice document of a loaded file: the file itself, or the Invoice inside a standard
// business document envelope, parsed on its own.
inline std::unique_ptr<ov::xml::Document> invoiceDocument(std::unique_ptr<ov::xml::Document> doc) {
    ov::xml::Node* root = doc->documentElement();
    if (root && root->nodeName() == QLatin1String("StandardBusinessDocument")) {
        ov::xml::Node* inner = root->childNode("Package")
                                   ->childNode("Elements")
                                   ->childNode("ElementList")
                                   ->childNode("Invoice");
        return ov::xml::Document::fromText(inner->xmlInScope());
    }
    return doc;
}

// Reads what the import reads. Where the import takes item 0 of a list unchecked, an empty list
// is passed over here, so that the rest is still read.
inline InvoiceRead readInvoice(TXMLInvoiceType* inv) {
    InvoiceRead r;
    r.uuid = inv->Get_UUID()->text();
    r.issueDate = inv->Get_IssueDate()->text();
    r.id = inv->Get_ID()->text();
    if (inv->Get_Signature()->Count() > 0) {
        TXMLSignatureType_cac* signature = inv->Get_Signature()->Get_Item(0);
        r.signatureId = signature->Get_ID()->text();
        r.signatoryName = signature->Get_SignatoryParty()->Get_PartyName()->Get_Name()->text();
    }
    TXMLPartyType_cac* buyer = inv->Get_BuyerCustomerParty()->Get_Party();
    TXMLPartyIdentificationType_cacList* ids = buyer->Get_PartyIdentification();
    for (int i = 0, n = ids->Count(); i < n; ++i) {
        TXMLIDType_cbc* id = ids->Get_Item(i)->Get_ID();
        r.buyerIds.push_back({id->text(), attributeOf(id, "schemeID")});
    }
    r.buyerName = buyer->Get_PartyName()->Get_Name()->text();
    r.calculationRate = inv->Get_PricingExchangeRate()->Get_CalculationRate()->text();

    TXMLInvoiceLineType_cacList* lines = inv->Get_InvoiceLine();
    for (int i = 0, n = lines->Count(); i < n; ++i) {
        TXMLInvoiceLineType_cac* line = lines->Get_Item(i);
        LineRead l;
        l.id = line->Get_ID()->text();
        TXMLLineExtensionAmountType_cbc* amount = line->Get_LineExtensionAmount();
        l.amount = {amount->text(), attributeOf(amount, "currencyID")};
        TXMLInvoicedQuantityType_cbc* quantity = line->Get_InvoicedQuantity();
        l.quantity = {quantity->text(), attributeOf(quantity, "unitCode")};
        TXMLPriceAmountType_cbc* price = line->Get_Price()->Get_PriceAmount();
        l.price = {price->text(), attributeOf(price, "currencyID")};
        l.name = line->Get_Item()->Get_Name()->text();
        l.description = line->Get_Item()->Get_Description()->text();
        if (line->Get_Delivery()->Count() > 0) {
            TXMLDeliveryType_cac* delivery = line->Get_Delivery()->Get_Item(0);
            TXMLDeliveryTermsType_cacList* terms = delivery->Get_DeliveryTerms();
            for (int j = 0, m = terms->Count(); j < m; ++j) {
                TXMLIDType_cbc* id = terms->Get_Item(j)->Get_ID();
                l.deliveryTerms.push_back({id->text(), attributeOf(id, "schemeID")});
            }
            TXMLGoodsItemType_cacList* goods = delivery->Get_Shipment()->Get_GoodsItem();
            if (goods->Count() > 0) {
                l.customsId = goods->Get_Item(0)->Get_RequiredCustomsID()->text();
            }
        }
        r.lines.push_back(std::move(l));
    }
    return r;
}

// Parses, binds and reads; every element below the root is then visited through the typed
// nodes. Failures the model reports come back as false; anything else is a fault.
inline bool parseAndWalk(const QByteArray& bytes, InvoiceRead* out = nullptr) {
    try {
        auto doc = invoiceDocument(ov::xml::Document::fromUtf8(bytes));
        TXMLInvoiceType* inv = GetInvoice(*doc);
        InvoiceRead r = readInvoice(inv);
        std::vector<ov::xml::Node*> pending{inv};
        while (!pending.empty()) {
            ov::xml::Node* node = pending.back();
            pending.pop_back();
            if (node->isTextElement()) {
                (void)node->text();
            }
            for (ov::xml::Node* child : node->childElements()) {
                pending.push_back(child);
            }
        }
        if (out) {
            *out = std::move(r);
        }
        return true;
    } catch (const ov::xml::Error&) {
        return false;
    }
}

}  // namespace ov::test::ubl
