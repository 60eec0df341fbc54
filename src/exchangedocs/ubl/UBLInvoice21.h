#pragma once

// Typed read model of the UBL 2.1 Invoice: one class per schema type (several elements may share
// one), a getter per child element and list classes for repeated children. Values are the
// leaves' texts and attributes, read through the node interface: `leaf->text()`,
// `leaf->attribute("currencyID")` (null when absent). Nothing here converts or sets a value; the
// only changes a reader makes to the document are the empty elements that reading an absent
// child adds and the items of Add and Insert. Node objects are made when first reached, so the
// cycles of the type graph (delivery and shipment, goods item and invoice line) never recurse.
//
// Children are looked up in their parent's namespace: the model reads a document whose elements
// all lie in the Invoice namespace (prefixes taken off). An Invoice inside an envelope is read by
// parsing `inner->xmlInScope()` as a document of its own.

#include "platform/xml/Xml.h"

inline const QString kUblInvoiceNamespace =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2");

// A leaf: the element's text and attributes are its value.
#define OV_UBL_LEAF(Type)                       \
    class TXML##Type : public ::ov::xml::Node { \
        OV_XML_NODE();                          \
    };                                          \
    using IXML##Type = TXML##Type

// A list class: a view on the holder's children bearing the item name its holder gives it.
#define OV_UBL_LIST(Type)                                 \
    using TXML##Type##List = ::ov::xml::List<TXML##Type>; \
    using IXML##Type##List = TXML##Type##List

// Complex types, declared ahead so that tables may name each other in any order.
class TXMLAddressType_cac;
class TXMLAirTransportType_cac;
class TXMLAllowanceChargeType_cac;
class TXMLAttachmentType_cac;
class TXMLBillingReferenceLineType_cac;
class TXMLBillingReferenceType_cac;
class TXMLBranchType_cac;
class TXMLCommodityClassificationType_cac;
class TXMLCommunicationType_cac;
class TXMLContactType_cac;
class TXMLCorporateRegistrationSchemeType_cac;
class TXMLCountryType_cac;
class TXMLCustomerPartyType_cac;
class TXMLCustomsDeclarationType_cac;
class TXMLDeliveryTermsType_cac;
class TXMLDeliveryType_cac;
class TXMLDespatchType_cac;
class TXMLDimensionType_cac;
class TXMLDocumentReferenceType_cac;
class TXMLExchangeRateType_cac;
class TXMLExternalReferenceType_cac;
class TXMLFinancialAccountType_cac;
class TXMLFinancialInstitutionType_cac;
class TXMLGoodsItemType_cac;
class TXMLHazardousGoodsTransitType_cac;
class TXMLInvoiceLineType_cac;
class TXMLInvoiceType;
class TXMLItemIdentificationType_cac;
class TXMLItemInstanceType_cac;
class TXMLItemPropertyGroupType_cac;
class TXMLItemPropertyRangeType_cac;
class TXMLItemPropertyType_cac;
class TXMLItemType_cac;
class TXMLLineReferenceType_cac;
class TXMLLocationType_cac;
class TXMLLotIdentificationType_cac;
class TXMLMaritimeTransportType_cac;
class TXMLMonetaryTotalType_cac;
class TXMLOrderLineReferenceType_cac;
class TXMLOrderReferenceType_cac;
class TXMLPackageType_cac;
class TXMLPartyIdentificationType_cac;
class TXMLPartyLegalEntityType_cac;
class TXMLPartyNameType_cac;
class TXMLPartyTaxSchemeType_cac;
class TXMLPartyType_cac;
class TXMLPaymentMeansType_cac;
class TXMLPaymentTermsType_cac;
class TXMLPeriodType_cac;
class TXMLPersonType_cac;
class TXMLPriceType_cac;
class TXMLRailTransportType_cac;
class TXMLRoadTransportType_cac;
class TXMLShipmentStageType_cac;
class TXMLShipmentType_cac;
class TXMLSignatureType_cac;
class TXMLStowageType_cac;
class TXMLSupplierPartyType_cac;
class TXMLTaxCategoryType_cac;
class TXMLTaxSchemeType_cac;
class TXMLTaxSubtotalType_cac;
class TXMLTaxTotalType_cac;
class TXMLTemperatureType_cac;
class TXMLTransportEquipmentType_cac;
class TXMLTransportHandlingUnitType_cac;
class TXMLTransportMeansType_cac;
class TXMLUBLExtensionType_ext;

// Leaves: the root and its extensions.
OV_UBL_LEAF(UBLVersionIDType_cbc);
OV_UBL_LEAF(CustomizationIDType_cbc);
OV_UBL_LEAF(ProfileIDType_cbc);
OV_UBL_LEAF(IDType_cbc);
OV_UBL_LEAF(CopyIndicatorType_cbc);
OV_UBL_LEAF(UUIDType_cbc);
OV_UBL_LEAF(IssueDateType_cbc);
OV_UBL_LEAF(IssueTimeType_cbc);
OV_UBL_LEAF(InvoiceTypeCodeType_cbc);
OV_UBL_LEAF(NoteType_cbc);
OV_UBL_LEAF(DocumentCurrencyCodeType_cbc);
OV_UBL_LEAF(TaxCurrencyCodeType_cbc);
OV_UBL_LEAF(PricingCurrencyCodeType_cbc);
OV_UBL_LEAF(PaymentCurrencyCodeType_cbc);
OV_UBL_LEAF(PaymentAlternativeCurrencyCodeType_cbc);
OV_UBL_LEAF(AccountingCostType_cbc);
OV_UBL_LEAF(LineCountNumericType_cbc);
OV_UBL_LEAF(ExtensionContentType);

// Leaves: periods and document references.
OV_UBL_LEAF(StartDateType_cbc);
OV_UBL_LEAF(StartTimeType_cbc);
OV_UBL_LEAF(EndDateType_cbc);
OV_UBL_LEAF(EndTimeType_cbc);
OV_UBL_LEAF(DurationMeasureType_cbc);
OV_UBL_LEAF(DescriptionType_cbc);
OV_UBL_LEAF(SalesOrderIDType_cbc);
OV_UBL_LEAF(OrderTypeCodeType_cbc);
OV_UBL_LEAF(DocumentTypeCodeType_cbc);
OV_UBL_LEAF(DocumentTypeType_cbc);
OV_UBL_LEAF(DocumentDescriptionType_cbc);
OV_UBL_LEAF(EmbeddedDocumentBinaryObjectType_cbc);
OV_UBL_LEAF(URIType_cbc);

// Leaves: parties.
OV_UBL_LEAF(WebsiteURIType_cbc);
OV_UBL_LEAF(EndpointIDType_cbc);
OV_UBL_LEAF(IndustryClassificationCodeType_cbc);
OV_UBL_LEAF(NameType_cbc);
OV_UBL_LEAF(PostboxType_cbc);
OV_UBL_LEAF(RoomType_cbc);
OV_UBL_LEAF(StreetNameType_cbc);
OV_UBL_LEAF(BlockNameType_cbc);
OV_UBL_LEAF(BuildingNameType_cbc);
OV_UBL_LEAF(BuildingNumberType_cbc);
OV_UBL_LEAF(CitySubdivisionNameType_cbc);
OV_UBL_LEAF(CityNameType_cbc);
OV_UBL_LEAF(PostalZoneType_cbc);
OV_UBL_LEAF(RegionType_cbc);
OV_UBL_LEAF(DistrictType_cbc);
OV_UBL_LEAF(IdentificationCodeType_cbc);
OV_UBL_LEAF(RegistrationNameType_cbc);
OV_UBL_LEAF(CompanyIDType_cbc);
OV_UBL_LEAF(TaxTypeCodeType_cbc);
OV_UBL_LEAF(RegistrationDateType_cbc);
OV_UBL_LEAF(SoleProprietorshipIndicatorType_cbc);
OV_UBL_LEAF(CorporateStockAmountType_cbc);
OV_UBL_LEAF(FullyPaidSharesIndicatorType_cbc);
OV_UBL_LEAF(CorporateRegistrationTypeCodeType_cbc);
OV_UBL_LEAF(TelephoneType_cbc);
OV_UBL_LEAF(TelefaxType_cbc);
OV_UBL_LEAF(ElectronicMailType_cbc);
OV_UBL_LEAF(ChannelCodeType_cbc);
OV_UBL_LEAF(ChannelType_cbc);
OV_UBL_LEAF(ValueType_cbc);
OV_UBL_LEAF(FirstNameType_cbc);
OV_UBL_LEAF(FamilyNameType_cbc);
OV_UBL_LEAF(TitleType_cbc);
OV_UBL_LEAF(MiddleNameType_cbc);
OV_UBL_LEAF(NameSuffixType_cbc);
OV_UBL_LEAF(NationalityIDType_cbc);
OV_UBL_LEAF(CurrencyCodeType_cbc);
OV_UBL_LEAF(PaymentNoteType_cbc);

// Leaves: billing references, allowances and charges, signatures.
OV_UBL_LEAF(AmountType_cbc);
OV_UBL_LEAF(ChargeIndicatorType_cbc);
OV_UBL_LEAF(AllowanceChargeReasonType_cbc);
OV_UBL_LEAF(MultiplierFactorNumericType_cbc);
OV_UBL_LEAF(SequenceNumericType_cbc);
OV_UBL_LEAF(BaseAmountType_cbc);
OV_UBL_LEAF(PerUnitAmountType_cbc);

// Leaves: delivery, despatch and delivery terms.
OV_UBL_LEAF(QuantityType_cbc);
OV_UBL_LEAF(ActualDeliveryDateType_cbc);
OV_UBL_LEAF(ActualDeliveryTimeType_cbc);
OV_UBL_LEAF(LatestDeliveryDateType_cbc);
OV_UBL_LEAF(LatestDeliveryTimeType_cbc);
OV_UBL_LEAF(TrackingIDType_cbc);
OV_UBL_LEAF(ActualDespatchDateType_cbc);
OV_UBL_LEAF(ActualDespatchTimeType_cbc);
OV_UBL_LEAF(InstructionsType_cbc);
OV_UBL_LEAF(SpecialTermsType_cbc);

// Leaves: shipments and goods items.
OV_UBL_LEAF(HandlingCodeType_cbc);
OV_UBL_LEAF(HandlingInstructionsType_cbc);
OV_UBL_LEAF(GrossWeightMeasureType_cbc);
OV_UBL_LEAF(NetWeightMeasureType_cbc);
OV_UBL_LEAF(GrossVolumeMeasureType_cbc);
OV_UBL_LEAF(NetVolumeMeasureType_cbc);
OV_UBL_LEAF(TotalGoodsItemQuantityType_cbc);
OV_UBL_LEAF(TotalTransportHandlingUnitQuantityType_cbc);
OV_UBL_LEAF(InsuranceValueAmountType_cbc);
OV_UBL_LEAF(DeclaredCustomsValueAmountType_cbc);
OV_UBL_LEAF(DeclaredForCarriageValueAmountType_cbc);
OV_UBL_LEAF(DeclaredStatisticsValueAmountType_cbc);
OV_UBL_LEAF(FreeOnBoardValueAmountType_cbc);
OV_UBL_LEAF(SpecialInstructionsType_cbc);
OV_UBL_LEAF(HazardousRiskIndicatorType_cbc);
OV_UBL_LEAF(ValueAmountType_cbc);
OV_UBL_LEAF(ChargeableWeightMeasureType_cbc);
OV_UBL_LEAF(RequiredCustomsIDType_cbc);
OV_UBL_LEAF(CustomsStatusCodeType_cbc);
OV_UBL_LEAF(CustomsTariffQuantityType_cbc);
OV_UBL_LEAF(CustomsImportClassifiedIndicatorType_cbc);
OV_UBL_LEAF(ChargeableQuantityType_cbc);
OV_UBL_LEAF(ReturnableQuantityType_cbc);
OV_UBL_LEAF(TraceIDType_cbc);

// Leaves: items.
OV_UBL_LEAF(KeywordType_cbc);
OV_UBL_LEAF(BrandNameType_cbc);
OV_UBL_LEAF(ModelNameType_cbc);
OV_UBL_LEAF(ItemClassificationCodeType_cbc);
OV_UBL_LEAF(ProductTraceIDType_cbc);
OV_UBL_LEAF(ManufactureDateType_cbc);
OV_UBL_LEAF(ManufactureTimeType_cbc);
OV_UBL_LEAF(BestBeforeDateType_cbc);
OV_UBL_LEAF(RegistrationIDType_cbc);
OV_UBL_LEAF(SerialIDType_cbc);
OV_UBL_LEAF(NameCodeType_cbc);
OV_UBL_LEAF(TestMethodType_cbc);
OV_UBL_LEAF(ValueQuantityType_cbc);
OV_UBL_LEAF(ValueQualifierType_cbc);
OV_UBL_LEAF(ImportanceCodeType_cbc);
OV_UBL_LEAF(ListValueType_cbc);
OV_UBL_LEAF(AttributeIDType_cbc);
OV_UBL_LEAF(MeasureType_cbc);
OV_UBL_LEAF(MinimumMeasureType_cbc);
OV_UBL_LEAF(MaximumMeasureType_cbc);
OV_UBL_LEAF(MinimumValueType_cbc);
OV_UBL_LEAF(MaximumValueType_cbc);
OV_UBL_LEAF(LotNumberIDType_cbc);
OV_UBL_LEAF(ExpiryDateType_cbc);

// Leaves: invoice lines, line references and prices.
OV_UBL_LEAF(InvoicedQuantityType_cbc);
OV_UBL_LEAF(LineExtensionAmountType_cbc);
OV_UBL_LEAF(LineIDType_cbc);
OV_UBL_LEAF(SalesOrderLineIDType_cbc);
OV_UBL_LEAF(LineStatusCodeType_cbc);
OV_UBL_LEAF(PriceAmountType_cbc);

// Leaves: tax totals.
OV_UBL_LEAF(TaxAmountType_cbc);
OV_UBL_LEAF(TaxableAmountType_cbc);
OV_UBL_LEAF(CalculationSequenceNumericType_cbc);
OV_UBL_LEAF(TransactionCurrencyTaxAmountType_cbc);
OV_UBL_LEAF(PercentType_cbc);
OV_UBL_LEAF(BaseUnitMeasureType_cbc);
OV_UBL_LEAF(TaxExemptionReasonCodeType_cbc);
OV_UBL_LEAF(TaxExemptionReasonType_cbc);

// Leaves: shipment stages and transport means.
OV_UBL_LEAF(TransportModeCodeType_cbc);
OV_UBL_LEAF(TransportMeansTypeCodeType_cbc);
OV_UBL_LEAF(TransitDirectionCodeType_cbc);
OV_UBL_LEAF(JourneyIDType_cbc);
OV_UBL_LEAF(RegistrationNationalityIDType_cbc);
OV_UBL_LEAF(RegistrationNationalityType_cbc);
OV_UBL_LEAF(DirectionCodeType_cbc);
OV_UBL_LEAF(TradeServiceCodeType_cbc);
OV_UBL_LEAF(LocationIDType_cbc);
OV_UBL_LEAF(LocationType_cbc);
OV_UBL_LEAF(AircraftIDType_cbc);
OV_UBL_LEAF(LicensePlateIDType_cbc);
OV_UBL_LEAF(TrainIDType_cbc);
OV_UBL_LEAF(RailCarIDType_cbc);
OV_UBL_LEAF(VesselIDType_cbc);
OV_UBL_LEAF(VesselNameType_cbc);
OV_UBL_LEAF(RadioCallSignIDType_cbc);
OV_UBL_LEAF(ShipsRequirementsType_cbc);
OV_UBL_LEAF(GrossTonnageMeasureType_cbc);
OV_UBL_LEAF(NetTonnageMeasureType_cbc);

// Leaves: transport handling units, packages and equipment.
OV_UBL_LEAF(TransportHandlingUnitTypeCodeType_cbc);
OV_UBL_LEAF(TotalPackageQuantityType_cbc);
OV_UBL_LEAF(DamageRemarksType_cbc);
OV_UBL_LEAF(ReturnableMaterialIndicatorType_cbc);
OV_UBL_LEAF(PackageLevelCodeType_cbc);
OV_UBL_LEAF(PackagingTypeCodeType_cbc);
OV_UBL_LEAF(PackingMaterialType_cbc);
OV_UBL_LEAF(TransportEquipmentTypeCodeType_cbc);
OV_UBL_LEAF(TransportAuthorizationCodeType_cbc);
OV_UBL_LEAF(TransportEmergencyCardCodeType_cbc);
OV_UBL_LEAF(PackingCriteriaCodeType_cbc);
OV_UBL_LEAF(InhalationToxicityZoneCodeType_cbc);
OV_UBL_LEAF(HazardousRegulationCodeType_cbc);

// Leaves: payment means and terms, exchange rates, monetary totals.
OV_UBL_LEAF(PaymentMeansCodeType_cbc);
OV_UBL_LEAF(PaymentDueDateType_cbc);
OV_UBL_LEAF(PaymentChannelCodeType_cbc);
OV_UBL_LEAF(InstructionNoteType_cbc);
OV_UBL_LEAF(PenaltySurchargePercentType_cbc);
OV_UBL_LEAF(PenaltyAmountType_cbc);
OV_UBL_LEAF(SourceCurrencyCodeType_cbc);
OV_UBL_LEAF(TargetCurrencyCodeType_cbc);
OV_UBL_LEAF(CalculationRateType_cbc);
OV_UBL_LEAF(DateType_cbc);
OV_UBL_LEAF(TaxExclusiveAmountType_cbc);
OV_UBL_LEAF(TaxInclusiveAmountType_cbc);
OV_UBL_LEAF(AllowanceTotalAmountType_cbc);
OV_UBL_LEAF(ChargeTotalAmountType_cbc);
OV_UBL_LEAF(PayableRoundingAmountType_cbc);
OV_UBL_LEAF(PayableAmountType_cbc);

// List classes.
OV_UBL_LIST(NoteType_cbc);
OV_UBL_LIST(DescriptionType_cbc);
OV_UBL_LIST(DocumentDescriptionType_cbc);
OV_UBL_LIST(DocumentReferenceType_cac);
OV_UBL_LIST(AddressType_cac);
OV_UBL_LIST(CommunicationType_cac);
OV_UBL_LIST(PartyIdentificationType_cac);
OV_UBL_LIST(PartyLegalEntityType_cac);
OV_UBL_LIST(PersonType_cac);
OV_UBL_LIST(AllowanceChargeType_cac);
OV_UBL_LIST(BillingReferenceLineType_cac);
OV_UBL_LIST(BillingReferenceType_cac);
OV_UBL_LIST(SignatureType_cac);
OV_UBL_LIST(DeliveryTermsType_cac);
OV_UBL_LIST(DeliveryType_cac);
OV_UBL_LIST(InstructionsType_cbc);
OV_UBL_LIST(GoodsItemType_cac);
OV_UBL_LIST(SpecialInstructionsType_cbc);
OV_UBL_LIST(CommodityClassificationType_cac);
OV_UBL_LIST(DimensionType_cac);
OV_UBL_LIST(ItemIdentificationType_cac);
OV_UBL_LIST(ItemInstanceType_cac);
OV_UBL_LIST(ItemPropertyGroupType_cac);
OV_UBL_LIST(ItemPropertyType_cac);
OV_UBL_LIST(ItemType_cac);
OV_UBL_LIST(ListValueType_cbc);
OV_UBL_LIST(ValueQualifierType_cbc);
OV_UBL_LIST(InvoiceLineType_cac);
OV_UBL_LIST(LineReferenceType_cac);
OV_UBL_LIST(OrderLineReferenceType_cac);
OV_UBL_LIST(TaxSubtotalType_cac);
OV_UBL_LIST(TaxTotalType_cac);
OV_UBL_LIST(LocationType_cbc);
OV_UBL_LIST(RegistrationNationalityType_cbc);
OV_UBL_LIST(ShipmentStageType_cac);
OV_UBL_LIST(ShipsRequirementsType_cbc);
OV_UBL_LIST(TemperatureType_cac);
OV_UBL_LIST(TransportMeansType_cac);
OV_UBL_LIST(CustomsDeclarationType_cac);
OV_UBL_LIST(DamageRemarksType_cbc);
OV_UBL_LIST(HazardousGoodsTransitType_cac);
OV_UBL_LIST(PackageType_cac);
OV_UBL_LIST(PackingMaterialType_cbc);
OV_UBL_LIST(TransportEquipmentType_cac);
OV_UBL_LIST(TransportHandlingUnitType_cac);
OV_UBL_LIST(PaymentMeansType_cac);

// The invoice root and its extensions.

class TXMLInvoiceType : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_LIST_ELEMENT(UBLExtensions, UBLExtension, TXMLUBLExtensionType_ext);
    OV_XML_ELEMENT(UBLVersionID, TXMLUBLVersionIDType_cbc);
    OV_XML_ELEMENT(CustomizationID, TXMLCustomizationIDType_cbc);
    OV_XML_ELEMENT(ProfileID, TXMLProfileIDType_cbc);
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(CopyIndicator, TXMLCopyIndicatorType_cbc);
    OV_XML_ELEMENT(UUID, TXMLUUIDType_cbc);
    OV_XML_ELEMENT(IssueDate, TXMLIssueDateType_cbc);
    OV_XML_ELEMENT(IssueTime, TXMLIssueTimeType_cbc);
    OV_XML_ELEMENT(InvoiceTypeCode, TXMLInvoiceTypeCodeType_cbc);
    OV_XML_LIST(Note, TXMLNoteType_cbc);
    OV_XML_ELEMENT(DocumentCurrencyCode, TXMLDocumentCurrencyCodeType_cbc);
    OV_XML_ELEMENT(TaxCurrencyCode, TXMLTaxCurrencyCodeType_cbc);
    OV_XML_ELEMENT(PricingCurrencyCode, TXMLPricingCurrencyCodeType_cbc);
    OV_XML_ELEMENT(PaymentCurrencyCode, TXMLPaymentCurrencyCodeType_cbc);
    OV_XML_ELEMENT(PaymentAlternativeCurrencyCode, TXMLPaymentAlternativeCurrencyCodeType_cbc);
    OV_XML_ELEMENT(AccountingCost, TXMLAccountingCostType_cbc);
    OV_XML_ELEMENT(LineCountNumeric, TXMLLineCountNumericType_cbc);
    OV_XML_ELEMENT(InvoicePeriod, TXMLPeriodType_cac);
    OV_XML_ELEMENT(OrderReference, TXMLOrderReferenceType_cac);
    OV_XML_LIST(BillingReference, TXMLBillingReferenceType_cac);
    OV_XML_LIST(DespatchDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_LIST(ReceiptDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_LIST(OriginatorDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_LIST(ContractDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_LIST(AdditionalDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_LIST(Signature, TXMLSignatureType_cac);
    OV_XML_ELEMENT(AccountingSupplierParty, TXMLSupplierPartyType_cac);
    OV_XML_ELEMENT(AccountingCustomerParty, TXMLCustomerPartyType_cac);
    OV_XML_ELEMENT(BuyerCustomerParty, TXMLCustomerPartyType_cac);
    OV_XML_ELEMENT(SellerSupplierParty, TXMLSupplierPartyType_cac);
    OV_XML_ELEMENT(TaxRepresentativeParty, TXMLPartyType_cac);
    OV_XML_LIST(Delivery, TXMLDeliveryType_cac);
    OV_XML_LIST(PaymentMeans, TXMLPaymentMeansType_cac);
    OV_XML_ELEMENT(PaymentTerms, TXMLPaymentTermsType_cac);
    OV_XML_LIST(AllowanceCharge, TXMLAllowanceChargeType_cac);
    OV_XML_ELEMENT(TaxExchangeRate, TXMLExchangeRateType_cac);
    OV_XML_ELEMENT(PricingExchangeRate, TXMLExchangeRateType_cac);
    OV_XML_ELEMENT(PaymentExchangeRate, TXMLExchangeRateType_cac);
    OV_XML_ELEMENT(PaymentAlternativeExchangeRate, TXMLExchangeRateType_cac);
    OV_XML_LIST(TaxTotal, TXMLTaxTotalType_cac);
    OV_XML_LIST(WithholdingTaxTotal, TXMLTaxTotalType_cac);
    OV_XML_ELEMENT(LegalMonetaryTotal, TXMLMonetaryTotalType_cac);
    OV_XML_LIST(InvoiceLine, TXMLInvoiceLineType_cac);
};
using IXMLInvoiceType = TXMLInvoiceType;

class TXMLUBLExtensionType_ext : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ExtensionContent, TXMLExtensionContentType);
};
using IXMLUBLExtensionType_ext = TXMLUBLExtensionType_ext;

// The extension wrapper: the UBLExtensions element, whose items are its UBLExtension children.
using TXMLUBLExtensionsType_ext = TXMLInvoiceType::ov_ListElement_UBLExtensions;
using IXMLUBLExtensionsType_ext = TXMLUBLExtensionsType_ext;

// Periods and document references.

class TXMLPeriodType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(StartDate, TXMLStartDateType_cbc);
    OV_XML_ELEMENT(StartTime, TXMLStartTimeType_cbc);
    OV_XML_ELEMENT(EndDate, TXMLEndDateType_cbc);
    OV_XML_ELEMENT(EndTime, TXMLEndTimeType_cbc);
    OV_XML_ELEMENT(DurationMeasure, TXMLDurationMeasureType_cbc);
    OV_XML_ELEMENT(Description, TXMLDescriptionType_cbc);
};
using IXMLPeriodType_cac = TXMLPeriodType_cac;

class TXMLOrderReferenceType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(SalesOrderID, TXMLSalesOrderIDType_cbc);
    OV_XML_ELEMENT(IssueDate, TXMLIssueDateType_cbc);
    OV_XML_ELEMENT(OrderTypeCode, TXMLOrderTypeCodeType_cbc);
    OV_XML_ELEMENT(DocumentReference, TXMLDocumentReferenceType_cac);
};
using IXMLOrderReferenceType_cac = TXMLOrderReferenceType_cac;

class TXMLDocumentReferenceType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(IssueDate, TXMLIssueDateType_cbc);
    OV_XML_ELEMENT(DocumentTypeCode, TXMLDocumentTypeCodeType_cbc);
    OV_XML_ELEMENT(DocumentType, TXMLDocumentTypeType_cbc);
    OV_XML_LIST(DocumentDescription, TXMLDocumentDescriptionType_cbc);
    OV_XML_ELEMENT(Attachment, TXMLAttachmentType_cac);
    OV_XML_ELEMENT(ValidityPeriod, TXMLPeriodType_cac);
    OV_XML_ELEMENT(IssuerParty, TXMLPartyType_cac);
};
using IXMLDocumentReferenceType_cac = TXMLDocumentReferenceType_cac;

class TXMLAttachmentType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(EmbeddedDocumentBinaryObject, TXMLEmbeddedDocumentBinaryObjectType_cbc);
    OV_XML_ELEMENT(ExternalReference, TXMLExternalReferenceType_cac);
};
using IXMLAttachmentType_cac = TXMLAttachmentType_cac;

class TXMLExternalReferenceType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(URI, TXMLURIType_cbc);
};
using IXMLExternalReferenceType_cac = TXMLExternalReferenceType_cac;

// Parties.

class TXMLPartyType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(WebsiteURI, TXMLWebsiteURIType_cbc);
    OV_XML_ELEMENT(EndpointID, TXMLEndpointIDType_cbc);
    OV_XML_ELEMENT(IndustryClassificationCode, TXMLIndustryClassificationCodeType_cbc);
    OV_XML_LIST(PartyIdentification, TXMLPartyIdentificationType_cac);
    OV_XML_ELEMENT(PartyName, TXMLPartyNameType_cac);
    OV_XML_ELEMENT(PostalAddress, TXMLAddressType_cac);
    OV_XML_ELEMENT(PhysicalLocation, TXMLLocationType_cac);
    OV_XML_ELEMENT(PartyTaxScheme, TXMLPartyTaxSchemeType_cac);
    OV_XML_LIST(PartyLegalEntity, TXMLPartyLegalEntityType_cac);
    OV_XML_ELEMENT(Contact, TXMLContactType_cac);
    OV_XML_ELEMENT(Person, TXMLPersonType_cac);
    OV_XML_ELEMENT(AgentParty, TXMLPartyType_cac);
};
using IXMLPartyType_cac = TXMLPartyType_cac;

class TXMLPartyIdentificationType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
};
using IXMLPartyIdentificationType_cac = TXMLPartyIdentificationType_cac;

class TXMLPartyNameType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
};
using IXMLPartyNameType_cac = TXMLPartyNameType_cac;

class TXMLAddressType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Postbox, TXMLPostboxType_cbc);
    OV_XML_ELEMENT(Room, TXMLRoomType_cbc);
    OV_XML_ELEMENT(StreetName, TXMLStreetNameType_cbc);
    OV_XML_ELEMENT(BlockName, TXMLBlockNameType_cbc);
    OV_XML_ELEMENT(BuildingName, TXMLBuildingNameType_cbc);
    OV_XML_ELEMENT(BuildingNumber, TXMLBuildingNumberType_cbc);
    OV_XML_ELEMENT(CitySubdivisionName, TXMLCitySubdivisionNameType_cbc);
    OV_XML_ELEMENT(CityName, TXMLCityNameType_cbc);
    OV_XML_ELEMENT(PostalZone, TXMLPostalZoneType_cbc);
    OV_XML_ELEMENT(Region, TXMLRegionType_cbc);
    OV_XML_ELEMENT(District, TXMLDistrictType_cbc);
    OV_XML_ELEMENT(Country, TXMLCountryType_cac);
};
using IXMLAddressType_cac = TXMLAddressType_cac;

class TXMLCountryType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(IdentificationCode, TXMLIdentificationCodeType_cbc);
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
};
using IXMLCountryType_cac = TXMLCountryType_cac;

class TXMLLocationType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Address, TXMLAddressType_cac);
};
using IXMLLocationType_cac = TXMLLocationType_cac;

class TXMLPartyTaxSchemeType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(RegistrationName, TXMLRegistrationNameType_cbc);
    OV_XML_ELEMENT(CompanyID, TXMLCompanyIDType_cbc);
    OV_XML_ELEMENT(TaxScheme, TXMLTaxSchemeType_cac);
};
using IXMLPartyTaxSchemeType_cac = TXMLPartyTaxSchemeType_cac;

class TXMLTaxSchemeType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
    OV_XML_ELEMENT(TaxTypeCode, TXMLTaxTypeCodeType_cbc);
};
using IXMLTaxSchemeType_cac = TXMLTaxSchemeType_cac;

class TXMLPartyLegalEntityType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(RegistrationName, TXMLRegistrationNameType_cbc);
    OV_XML_ELEMENT(CompanyID, TXMLCompanyIDType_cbc);
    OV_XML_ELEMENT(RegistrationDate, TXMLRegistrationDateType_cbc);
    OV_XML_ELEMENT(SoleProprietorshipIndicator, TXMLSoleProprietorshipIndicatorType_cbc);
    OV_XML_ELEMENT(CorporateStockAmount, TXMLCorporateStockAmountType_cbc);
    OV_XML_ELEMENT(FullyPaidSharesIndicator, TXMLFullyPaidSharesIndicatorType_cbc);
    OV_XML_ELEMENT(CorporateRegistrationScheme, TXMLCorporateRegistrationSchemeType_cac);
    OV_XML_ELEMENT(HeadOfficeParty, TXMLPartyType_cac);
};
using IXMLPartyLegalEntityType_cac = TXMLPartyLegalEntityType_cac;

class TXMLCorporateRegistrationSchemeType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
    OV_XML_ELEMENT(CorporateRegistrationTypeCode, TXMLCorporateRegistrationTypeCodeType_cbc);
    OV_XML_LIST(JurisdictionRegionAddress, TXMLAddressType_cac);
};
using IXMLCorporateRegistrationSchemeType_cac = TXMLCorporateRegistrationSchemeType_cac;

class TXMLContactType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
    OV_XML_ELEMENT(Telephone, TXMLTelephoneType_cbc);
    OV_XML_ELEMENT(Telefax, TXMLTelefaxType_cbc);
    OV_XML_ELEMENT(ElectronicMail, TXMLElectronicMailType_cbc);
    OV_XML_ELEMENT(Note, TXMLNoteType_cbc);
    OV_XML_LIST(OtherCommunication, TXMLCommunicationType_cac);
};
using IXMLContactType_cac = TXMLContactType_cac;

class TXMLCommunicationType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ChannelCode, TXMLChannelCodeType_cbc);
    OV_XML_ELEMENT(Channel, TXMLChannelType_cbc);
    OV_XML_ELEMENT(Value, TXMLValueType_cbc);
};
using IXMLCommunicationType_cac = TXMLCommunicationType_cac;

class TXMLPersonType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(FirstName, TXMLFirstNameType_cbc);
    OV_XML_ELEMENT(FamilyName, TXMLFamilyNameType_cbc);
    OV_XML_ELEMENT(Title, TXMLTitleType_cbc);
    OV_XML_ELEMENT(MiddleName, TXMLMiddleNameType_cbc);
    OV_XML_ELEMENT(NameSuffix, TXMLNameSuffixType_cbc);
    OV_XML_ELEMENT(NationalityID, TXMLNationalityIDType_cbc);
    OV_XML_ELEMENT(FinancialAccount, TXMLFinancialAccountType_cac);
    OV_XML_ELEMENT(IdentityDocumentReference, TXMLDocumentReferenceType_cac);
};
using IXMLPersonType_cac = TXMLPersonType_cac;

class TXMLFinancialAccountType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(CurrencyCode, TXMLCurrencyCodeType_cbc);
    OV_XML_ELEMENT(PaymentNote, TXMLPaymentNoteType_cbc);
    OV_XML_ELEMENT(FinancialInstitutionBranch, TXMLBranchType_cac);
};
using IXMLFinancialAccountType_cac = TXMLFinancialAccountType_cac;

class TXMLBranchType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
    OV_XML_ELEMENT(FinancialInstitution, TXMLFinancialInstitutionType_cac);
};
using IXMLBranchType_cac = TXMLBranchType_cac;

class TXMLFinancialInstitutionType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
};
using IXMLFinancialInstitutionType_cac = TXMLFinancialInstitutionType_cac;

class TXMLSupplierPartyType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(Party, TXMLPartyType_cac);
    OV_XML_ELEMENT(DespatchContact, TXMLContactType_cac);
};
using IXMLSupplierPartyType_cac = TXMLSupplierPartyType_cac;

class TXMLCustomerPartyType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(Party, TXMLPartyType_cac);
    OV_XML_ELEMENT(DeliveryContact, TXMLContactType_cac);
};
using IXMLCustomerPartyType_cac = TXMLCustomerPartyType_cac;

// Billing references, allowances and charges, signatures.

class TXMLBillingReferenceType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(InvoiceDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_ELEMENT(SelfBilledInvoiceDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_ELEMENT(CreditNoteDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_ELEMENT(SelfBilledCreditNoteDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_ELEMENT(DebitNoteDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_ELEMENT(ReminderDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_ELEMENT(AdditionalDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_LIST(BillingReferenceLine, TXMLBillingReferenceLineType_cac);
};
using IXMLBillingReferenceType_cac = TXMLBillingReferenceType_cac;

class TXMLBillingReferenceLineType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Amount, TXMLAmountType_cbc);
    OV_XML_LIST(AllowanceCharge, TXMLAllowanceChargeType_cac);
};
using IXMLBillingReferenceLineType_cac = TXMLBillingReferenceLineType_cac;

class TXMLAllowanceChargeType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ChargeIndicator, TXMLChargeIndicatorType_cbc);
    OV_XML_ELEMENT(AllowanceChargeReason, TXMLAllowanceChargeReasonType_cbc);
    OV_XML_ELEMENT(MultiplierFactorNumeric, TXMLMultiplierFactorNumericType_cbc);
    OV_XML_ELEMENT(SequenceNumeric, TXMLSequenceNumericType_cbc);
    OV_XML_ELEMENT(Amount, TXMLAmountType_cbc);
    OV_XML_ELEMENT(BaseAmount, TXMLBaseAmountType_cbc);
    OV_XML_ELEMENT(PerUnitAmount, TXMLPerUnitAmountType_cbc);
};
using IXMLAllowanceChargeType_cac = TXMLAllowanceChargeType_cac;

class TXMLSignatureType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(SignatoryParty, TXMLPartyType_cac);
    OV_XML_ELEMENT(DigitalSignatureAttachment, TXMLAttachmentType_cac);
};
using IXMLSignatureType_cac = TXMLSignatureType_cac;

// Delivery, despatch and delivery terms.

class TXMLDeliveryType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Quantity, TXMLQuantityType_cbc);
    OV_XML_ELEMENT(ActualDeliveryDate, TXMLActualDeliveryDateType_cbc);
    OV_XML_ELEMENT(ActualDeliveryTime, TXMLActualDeliveryTimeType_cbc);
    OV_XML_ELEMENT(LatestDeliveryDate, TXMLLatestDeliveryDateType_cbc);
    OV_XML_ELEMENT(LatestDeliveryTime, TXMLLatestDeliveryTimeType_cbc);
    OV_XML_ELEMENT(TrackingID, TXMLTrackingIDType_cbc);
    OV_XML_ELEMENT(DeliveryAddress, TXMLAddressType_cac);
    OV_XML_ELEMENT(AlternativeDeliveryLocation, TXMLLocationType_cac);
    OV_XML_ELEMENT(EstimatedDeliveryPeriod, TXMLPeriodType_cac);
    OV_XML_ELEMENT(CarrierParty, TXMLPartyType_cac);
    OV_XML_ELEMENT(DeliveryParty, TXMLPartyType_cac);
    OV_XML_ELEMENT(Despatch, TXMLDespatchType_cac);
    OV_XML_LIST(DeliveryTerms, TXMLDeliveryTermsType_cac);
    OV_XML_ELEMENT(Shipment, TXMLShipmentType_cac);
};
using IXMLDeliveryType_cac = TXMLDeliveryType_cac;

class TXMLDespatchType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(ActualDespatchDate, TXMLActualDespatchDateType_cbc);
    OV_XML_ELEMENT(ActualDespatchTime, TXMLActualDespatchTimeType_cbc);
    OV_XML_ELEMENT(Instructions, TXMLInstructionsType_cbc);
    OV_XML_ELEMENT(DespatchAddress, TXMLAddressType_cac);
    OV_XML_ELEMENT(DespatchParty, TXMLPartyType_cac);
    OV_XML_ELEMENT(Contact, TXMLContactType_cac);
    OV_XML_ELEMENT(EstimatedDespatchPeriod, TXMLPeriodType_cac);
};
using IXMLDespatchType_cac = TXMLDespatchType_cac;

class TXMLDeliveryTermsType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(SpecialTerms, TXMLSpecialTermsType_cbc);
    OV_XML_ELEMENT(Amount, TXMLAmountType_cbc);
};
using IXMLDeliveryTermsType_cac = TXMLDeliveryTermsType_cac;

// Shipments and goods items.

class TXMLShipmentType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(HandlingCode, TXMLHandlingCodeType_cbc);
    OV_XML_ELEMENT(HandlingInstructions, TXMLHandlingInstructionsType_cbc);
    OV_XML_ELEMENT(GrossWeightMeasure, TXMLGrossWeightMeasureType_cbc);
    OV_XML_ELEMENT(NetWeightMeasure, TXMLNetWeightMeasureType_cbc);
    OV_XML_ELEMENT(GrossVolumeMeasure, TXMLGrossVolumeMeasureType_cbc);
    OV_XML_ELEMENT(NetVolumeMeasure, TXMLNetVolumeMeasureType_cbc);
    OV_XML_ELEMENT(TotalGoodsItemQuantity, TXMLTotalGoodsItemQuantityType_cbc);
    OV_XML_ELEMENT(TotalTransportHandlingUnitQuantity,
                   TXMLTotalTransportHandlingUnitQuantityType_cbc);
    OV_XML_ELEMENT(InsuranceValueAmount, TXMLInsuranceValueAmountType_cbc);
    OV_XML_ELEMENT(DeclaredCustomsValueAmount, TXMLDeclaredCustomsValueAmountType_cbc);
    OV_XML_ELEMENT(DeclaredForCarriageValueAmount, TXMLDeclaredForCarriageValueAmountType_cbc);
    OV_XML_ELEMENT(DeclaredStatisticsValueAmount, TXMLDeclaredStatisticsValueAmountType_cbc);
    OV_XML_ELEMENT(FreeOnBoardValueAmount, TXMLFreeOnBoardValueAmountType_cbc);
    OV_XML_LIST(SpecialInstructions, TXMLSpecialInstructionsType_cbc);
    OV_XML_LIST(GoodsItem, TXMLGoodsItemType_cac);
    OV_XML_LIST(ShipmentStage, TXMLShipmentStageType_cac);
    OV_XML_ELEMENT(Delivery, TXMLDeliveryType_cac);
    OV_XML_LIST(TransportHandlingUnit, TXMLTransportHandlingUnitType_cac);
    OV_XML_ELEMENT(ReturnAddress, TXMLAddressType_cac);
    OV_XML_ELEMENT(FirstArrivalPortLocation, TXMLLocationType_cac);
    OV_XML_ELEMENT(LastExitPortLocation, TXMLLocationType_cac);
};
using IXMLShipmentType_cac = TXMLShipmentType_cac;

class TXMLGoodsItemType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_LIST(Description, TXMLDescriptionType_cbc);
    OV_XML_ELEMENT(HazardousRiskIndicator, TXMLHazardousRiskIndicatorType_cbc);
    OV_XML_ELEMENT(DeclaredCustomsValueAmount, TXMLDeclaredCustomsValueAmountType_cbc);
    OV_XML_ELEMENT(DeclaredForCarriageValueAmount, TXMLDeclaredForCarriageValueAmountType_cbc);
    OV_XML_ELEMENT(DeclaredStatisticsValueAmount, TXMLDeclaredStatisticsValueAmountType_cbc);
    OV_XML_ELEMENT(FreeOnBoardValueAmount, TXMLFreeOnBoardValueAmountType_cbc);
    OV_XML_ELEMENT(InsuranceValueAmount, TXMLInsuranceValueAmountType_cbc);
    OV_XML_ELEMENT(ValueAmount, TXMLValueAmountType_cbc);
    OV_XML_ELEMENT(GrossWeightMeasure, TXMLGrossWeightMeasureType_cbc);
    OV_XML_ELEMENT(NetWeightMeasure, TXMLNetWeightMeasureType_cbc);
    OV_XML_ELEMENT(ChargeableWeightMeasure, TXMLChargeableWeightMeasureType_cbc);
    OV_XML_ELEMENT(GrossVolumeMeasure, TXMLGrossVolumeMeasureType_cbc);
    OV_XML_ELEMENT(NetVolumeMeasure, TXMLNetVolumeMeasureType_cbc);
    OV_XML_ELEMENT(Quantity, TXMLQuantityType_cbc);
    OV_XML_ELEMENT(RequiredCustomsID, TXMLRequiredCustomsIDType_cbc);
    OV_XML_ELEMENT(CustomsStatusCode, TXMLCustomsStatusCodeType_cbc);
    OV_XML_ELEMENT(CustomsTariffQuantity, TXMLCustomsTariffQuantityType_cbc);
    OV_XML_ELEMENT(CustomsImportClassifiedIndicator, TXMLCustomsImportClassifiedIndicatorType_cbc);
    OV_XML_ELEMENT(ChargeableQuantity, TXMLChargeableQuantityType_cbc);
    OV_XML_ELEMENT(ReturnableQuantity, TXMLReturnableQuantityType_cbc);
    OV_XML_ELEMENT(TraceID, TXMLTraceIDType_cbc);
    OV_XML_LIST(Item, TXMLItemType_cac);
    OV_XML_LIST(FreightAllowanceCharge, TXMLAllowanceChargeType_cac);
    OV_XML_LIST(InvoiceLine, TXMLInvoiceLineType_cac);
    OV_XML_LIST(Temperature, TXMLTemperatureType_cac);
    OV_XML_ELEMENT(OriginAddress, TXMLAddressType_cac);
    OV_XML_LIST(MeasurementDimension, TXMLDimensionType_cac);
};
using IXMLGoodsItemType_cac = TXMLGoodsItemType_cac;

// Items.

class TXMLItemType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(Description, TXMLDescriptionType_cbc);
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
    OV_XML_ELEMENT(Keyword, TXMLKeywordType_cbc);
    OV_XML_ELEMENT(BrandName, TXMLBrandNameType_cbc);
    OV_XML_ELEMENT(ModelName, TXMLModelNameType_cbc);
    OV_XML_ELEMENT(BuyersItemIdentification, TXMLItemIdentificationType_cac);
    OV_XML_ELEMENT(SellersItemIdentification, TXMLItemIdentificationType_cac);
    OV_XML_ELEMENT(ManufacturersItemIdentification, TXMLItemIdentificationType_cac);
    OV_XML_LIST(AdditionalItemIdentification, TXMLItemIdentificationType_cac);
    OV_XML_ELEMENT(OriginCountry, TXMLCountryType_cac);
    OV_XML_LIST(CommodityClassification, TXMLCommodityClassificationType_cac);
    OV_XML_LIST(ItemInstance, TXMLItemInstanceType_cac);
};
using IXMLItemType_cac = TXMLItemType_cac;

class TXMLItemIdentificationType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
};
using IXMLItemIdentificationType_cac = TXMLItemIdentificationType_cac;

class TXMLCommodityClassificationType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ItemClassificationCode, TXMLItemClassificationCodeType_cbc);
};
using IXMLCommodityClassificationType_cac = TXMLCommodityClassificationType_cac;

class TXMLItemInstanceType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ProductTraceID, TXMLProductTraceIDType_cbc);
    OV_XML_ELEMENT(ManufactureDate, TXMLManufactureDateType_cbc);
    OV_XML_ELEMENT(ManufactureTime, TXMLManufactureTimeType_cbc);
    OV_XML_ELEMENT(BestBeforeDate, TXMLBestBeforeDateType_cbc);
    OV_XML_ELEMENT(RegistrationID, TXMLRegistrationIDType_cbc);
    OV_XML_ELEMENT(SerialID, TXMLSerialIDType_cbc);
    OV_XML_LIST(AdditionalItemProperty, TXMLItemPropertyType_cac);
    OV_XML_ELEMENT(LotIdentification, TXMLLotIdentificationType_cac);
};
using IXMLItemInstanceType_cac = TXMLItemInstanceType_cac;

class TXMLItemPropertyType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
    OV_XML_ELEMENT(NameCode, TXMLNameCodeType_cbc);
    OV_XML_ELEMENT(TestMethod, TXMLTestMethodType_cbc);
    OV_XML_ELEMENT(Value, TXMLValueType_cbc);
    OV_XML_ELEMENT(ValueQuantity, TXMLValueQuantityType_cbc);
    OV_XML_LIST(ValueQualifier, TXMLValueQualifierType_cbc);
    OV_XML_ELEMENT(ImportanceCode, TXMLImportanceCodeType_cbc);
    OV_XML_LIST(ListValue, TXMLListValueType_cbc);
    OV_XML_ELEMENT(UsabilityPeriod, TXMLPeriodType_cac);
    OV_XML_LIST(ItemPropertyGroup, TXMLItemPropertyGroupType_cac);
    OV_XML_ELEMENT(RangeDimension, TXMLDimensionType_cac);
    OV_XML_ELEMENT(ItemPropertyRange, TXMLItemPropertyRangeType_cac);
};
using IXMLItemPropertyType_cac = TXMLItemPropertyType_cac;

class TXMLItemPropertyGroupType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
    OV_XML_ELEMENT(ImportanceCode, TXMLImportanceCodeType_cbc);
};
using IXMLItemPropertyGroupType_cac = TXMLItemPropertyGroupType_cac;

class TXMLDimensionType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(AttributeID, TXMLAttributeIDType_cbc);
    OV_XML_ELEMENT(Measure, TXMLMeasureType_cbc);
    OV_XML_LIST(Description, TXMLDescriptionType_cbc);
    OV_XML_ELEMENT(MinimumMeasure, TXMLMinimumMeasureType_cbc);
    OV_XML_ELEMENT(MaximumMeasure, TXMLMaximumMeasureType_cbc);
};
using IXMLDimensionType_cac = TXMLDimensionType_cac;

class TXMLItemPropertyRangeType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(MinimumValue, TXMLMinimumValueType_cbc);
    OV_XML_ELEMENT(MaximumValue, TXMLMaximumValueType_cbc);
};
using IXMLItemPropertyRangeType_cac = TXMLItemPropertyRangeType_cac;

class TXMLLotIdentificationType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(LotNumberID, TXMLLotNumberIDType_cbc);
    OV_XML_ELEMENT(ExpiryDate, TXMLExpiryDateType_cbc);
    OV_XML_LIST(AdditionalItemProperty, TXMLItemPropertyType_cac);
};
using IXMLLotIdentificationType_cac = TXMLLotIdentificationType_cac;

// Invoice lines, line references and prices.

class TXMLInvoiceLineType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_LIST(Note, TXMLNoteType_cbc);
    OV_XML_ELEMENT(InvoicedQuantity, TXMLInvoicedQuantityType_cbc);
    OV_XML_ELEMENT(LineExtensionAmount, TXMLLineExtensionAmountType_cbc);
    OV_XML_LIST(OrderLineReference, TXMLOrderLineReferenceType_cac);
    OV_XML_LIST(DespatchLineReference, TXMLLineReferenceType_cac);
    OV_XML_LIST(ReceiptLineReference, TXMLLineReferenceType_cac);
    OV_XML_LIST(Delivery, TXMLDeliveryType_cac);
    OV_XML_LIST(AllowanceCharge, TXMLAllowanceChargeType_cac);
    OV_XML_ELEMENT(TaxTotal, TXMLTaxTotalType_cac);
    OV_XML_LIST(WithholdingTaxTotal, TXMLTaxTotalType_cac);
    OV_XML_ELEMENT(Item, TXMLItemType_cac);
    OV_XML_ELEMENT(Price, TXMLPriceType_cac);
    OV_XML_LIST(SubInvoiceLine, TXMLInvoiceLineType_cac);
};
using IXMLInvoiceLineType_cac = TXMLInvoiceLineType_cac;

class TXMLOrderLineReferenceType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(LineID, TXMLLineIDType_cbc);
    OV_XML_ELEMENT(SalesOrderLineID, TXMLSalesOrderLineIDType_cbc);
    OV_XML_ELEMENT(UUID, TXMLUUIDType_cbc);
    OV_XML_ELEMENT(LineStatusCode, TXMLLineStatusCodeType_cbc);
    OV_XML_ELEMENT(OrderReference, TXMLOrderReferenceType_cac);
};
using IXMLOrderLineReferenceType_cac = TXMLOrderLineReferenceType_cac;

class TXMLLineReferenceType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(LineID, TXMLLineIDType_cbc);
    OV_XML_ELEMENT(LineStatusCode, TXMLLineStatusCodeType_cbc);
    OV_XML_ELEMENT(DocumentReference, TXMLDocumentReferenceType_cac);
};
using IXMLLineReferenceType_cac = TXMLLineReferenceType_cac;

class TXMLPriceType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(PriceAmount, TXMLPriceAmountType_cbc);
};
using IXMLPriceType_cac = TXMLPriceType_cac;

// Tax totals.

class TXMLTaxTotalType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(TaxAmount, TXMLTaxAmountType_cbc);
    OV_XML_LIST(TaxSubtotal, TXMLTaxSubtotalType_cac);
};
using IXMLTaxTotalType_cac = TXMLTaxTotalType_cac;

class TXMLTaxSubtotalType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(TaxableAmount, TXMLTaxableAmountType_cbc);
    OV_XML_ELEMENT(TaxAmount, TXMLTaxAmountType_cbc);
    OV_XML_ELEMENT(CalculationSequenceNumeric, TXMLCalculationSequenceNumericType_cbc);
    OV_XML_ELEMENT(TransactionCurrencyTaxAmount, TXMLTransactionCurrencyTaxAmountType_cbc);
    OV_XML_ELEMENT(Percent, TXMLPercentType_cbc);
    OV_XML_ELEMENT(BaseUnitMeasure, TXMLBaseUnitMeasureType_cbc);
    OV_XML_ELEMENT(PerUnitAmount, TXMLPerUnitAmountType_cbc);
    OV_XML_ELEMENT(TaxCategory, TXMLTaxCategoryType_cac);
};
using IXMLTaxSubtotalType_cac = TXMLTaxSubtotalType_cac;

class TXMLTaxCategoryType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(Name, TXMLNameType_cbc);
    OV_XML_ELEMENT(TaxExemptionReasonCode, TXMLTaxExemptionReasonCodeType_cbc);
    OV_XML_ELEMENT(TaxExemptionReason, TXMLTaxExemptionReasonType_cbc);
    OV_XML_ELEMENT(TaxScheme, TXMLTaxSchemeType_cac);
};
using IXMLTaxCategoryType_cac = TXMLTaxCategoryType_cac;

// Shipment stages and transport means.

class TXMLTemperatureType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(AttributeID, TXMLAttributeIDType_cbc);
    OV_XML_ELEMENT(Measure, TXMLMeasureType_cbc);
    OV_XML_LIST(Description, TXMLDescriptionType_cbc);
};
using IXMLTemperatureType_cac = TXMLTemperatureType_cac;

class TXMLShipmentStageType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(TransportModeCode, TXMLTransportModeCodeType_cbc);
    OV_XML_ELEMENT(TransportMeansTypeCode, TXMLTransportMeansTypeCodeType_cbc);
    OV_XML_ELEMENT(TransitDirectionCode, TXMLTransitDirectionCodeType_cbc);
    OV_XML_LIST(Instructions, TXMLInstructionsType_cbc);
    OV_XML_ELEMENT(TransitPeriod, TXMLPeriodType_cac);
    OV_XML_ELEMENT(TransportMeans, TXMLTransportMeansType_cac);
    OV_XML_LIST(DriverPerson, TXMLPersonType_cac);
};
using IXMLShipmentStageType_cac = TXMLShipmentStageType_cac;

class TXMLTransportMeansType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(JourneyID, TXMLJourneyIDType_cbc);
    OV_XML_ELEMENT(RegistrationNationalityID, TXMLRegistrationNationalityIDType_cbc);
    OV_XML_LIST(RegistrationNationality, TXMLRegistrationNationalityType_cbc);
    OV_XML_ELEMENT(DirectionCode, TXMLDirectionCodeType_cbc);
    OV_XML_ELEMENT(TransportMeansTypeCode, TXMLTransportMeansTypeCodeType_cbc);
    OV_XML_ELEMENT(TradeServiceCode, TXMLTradeServiceCodeType_cbc);
    OV_XML_ELEMENT(Stowage, TXMLStowageType_cac);
    OV_XML_ELEMENT(AirTransport, TXMLAirTransportType_cac);
    OV_XML_ELEMENT(RoadTransport, TXMLRoadTransportType_cac);
    OV_XML_ELEMENT(RailTransport, TXMLRailTransportType_cac);
    OV_XML_ELEMENT(MaritimeTransport, TXMLMaritimeTransportType_cac);
    OV_XML_ELEMENT(OwnerParty, TXMLPartyType_cac);
    OV_XML_LIST(MeasurementDimension, TXMLDimensionType_cac);
};
using IXMLTransportMeansType_cac = TXMLTransportMeansType_cac;

class TXMLStowageType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(LocationID, TXMLLocationIDType_cbc);
    OV_XML_LIST(Location, TXMLLocationType_cbc);
    OV_XML_LIST(MeasurementDimension, TXMLDimensionType_cac);
};
using IXMLStowageType_cac = TXMLStowageType_cac;

class TXMLAirTransportType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(AircraftID, TXMLAircraftIDType_cbc);
};
using IXMLAirTransportType_cac = TXMLAirTransportType_cac;

class TXMLRoadTransportType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(LicensePlateID, TXMLLicensePlateIDType_cbc);
};
using IXMLRoadTransportType_cac = TXMLRoadTransportType_cac;

class TXMLRailTransportType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(TrainID, TXMLTrainIDType_cbc);
    OV_XML_ELEMENT(RailCarID, TXMLRailCarIDType_cbc);
};
using IXMLRailTransportType_cac = TXMLRailTransportType_cac;

class TXMLMaritimeTransportType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(VesselID, TXMLVesselIDType_cbc);
    OV_XML_ELEMENT(VesselName, TXMLVesselNameType_cbc);
    OV_XML_ELEMENT(RadioCallSignID, TXMLRadioCallSignIDType_cbc);
    OV_XML_LIST(ShipsRequirements, TXMLShipsRequirementsType_cbc);
    OV_XML_ELEMENT(GrossTonnageMeasure, TXMLGrossTonnageMeasureType_cbc);
    OV_XML_ELEMENT(NetTonnageMeasure, TXMLNetTonnageMeasureType_cbc);
    OV_XML_ELEMENT(RegistryCertificateDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_ELEMENT(RegistryPortLocation, TXMLLocationType_cac);
};
using IXMLMaritimeTransportType_cac = TXMLMaritimeTransportType_cac;

// Transport handling units, packages and equipment.

class TXMLTransportHandlingUnitType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(TransportHandlingUnitTypeCode, TXMLTransportHandlingUnitTypeCodeType_cbc);
    OV_XML_ELEMENT(HandlingCode, TXMLHandlingCodeType_cbc);
    OV_XML_ELEMENT(HandlingInstructions, TXMLHandlingInstructionsType_cbc);
    OV_XML_ELEMENT(HazardousRiskIndicator, TXMLHazardousRiskIndicatorType_cbc);
    OV_XML_ELEMENT(TotalGoodsItemQuantity, TXMLTotalGoodsItemQuantityType_cbc);
    OV_XML_ELEMENT(TotalPackageQuantity, TXMLTotalPackageQuantityType_cbc);
    OV_XML_LIST(DamageRemarks, TXMLDamageRemarksType_cbc);
    OV_XML_ELEMENT(TraceID, TXMLTraceIDType_cbc);
    OV_XML_LIST(ActualPackage, TXMLPackageType_cac);
    OV_XML_LIST(TransportEquipment, TXMLTransportEquipmentType_cac);
    OV_XML_LIST(TransportMeans, TXMLTransportMeansType_cac);
    OV_XML_LIST(HazardousGoodsTransit, TXMLHazardousGoodsTransitType_cac);
    OV_XML_LIST(MeasurementDimension, TXMLDimensionType_cac);
    OV_XML_ELEMENT(MinimumTemperature, TXMLTemperatureType_cac);
    OV_XML_ELEMENT(MaximumTemperature, TXMLTemperatureType_cac);
    OV_XML_ELEMENT(FloorSpaceMeasurementDimension, TXMLDimensionType_cac);
    OV_XML_ELEMENT(PalletSpaceMeasurementDimension, TXMLDimensionType_cac);
    OV_XML_LIST(ShipmentDocumentReference, TXMLDocumentReferenceType_cac);
    OV_XML_LIST(CustomsDeclaration, TXMLCustomsDeclarationType_cac);
};
using IXMLTransportHandlingUnitType_cac = TXMLTransportHandlingUnitType_cac;

class TXMLPackageType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(Quantity, TXMLQuantityType_cbc);
    OV_XML_ELEMENT(ReturnableMaterialIndicator, TXMLReturnableMaterialIndicatorType_cbc);
    OV_XML_ELEMENT(PackageLevelCode, TXMLPackageLevelCodeType_cbc);
    OV_XML_ELEMENT(PackagingTypeCode, TXMLPackagingTypeCodeType_cbc);
    OV_XML_LIST(PackingMaterial, TXMLPackingMaterialType_cbc);
    OV_XML_LIST(ContainedPackage, TXMLPackageType_cac);
    OV_XML_LIST(GoodsItem, TXMLGoodsItemType_cac);
    OV_XML_LIST(MeasurementDimension, TXMLDimensionType_cac);
};
using IXMLPackageType_cac = TXMLPackageType_cac;

class TXMLTransportEquipmentType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(TransportEquipmentTypeCode, TXMLTransportEquipmentTypeCodeType_cbc);
    OV_XML_ELEMENT(Description, TXMLDescriptionType_cbc);
};
using IXMLTransportEquipmentType_cac = TXMLTransportEquipmentType_cac;

class TXMLHazardousGoodsTransitType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(TransportEmergencyCardCode, TXMLTransportEmergencyCardCodeType_cbc);
    OV_XML_ELEMENT(PackingCriteriaCode, TXMLPackingCriteriaCodeType_cbc);
    OV_XML_ELEMENT(HazardousRegulationCode, TXMLHazardousRegulationCodeType_cbc);
    OV_XML_ELEMENT(InhalationToxicityZoneCode, TXMLInhalationToxicityZoneCodeType_cbc);
    OV_XML_ELEMENT(TransportAuthorizationCode, TXMLTransportAuthorizationCodeType_cbc);
    OV_XML_ELEMENT(MaximumTemperature, TXMLTemperatureType_cac);
    OV_XML_ELEMENT(MinimumTemperature, TXMLTemperatureType_cac);
};
using IXMLHazardousGoodsTransitType_cac = TXMLHazardousGoodsTransitType_cac;

class TXMLCustomsDeclarationType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(ID, TXMLIDType_cbc);
    OV_XML_ELEMENT(IssuerParty, TXMLPartyType_cac);
};
using IXMLCustomsDeclarationType_cac = TXMLCustomsDeclarationType_cac;

// Payment means and terms, exchange rates, monetary totals.

class TXMLPaymentMeansType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(PaymentMeansCode, TXMLPaymentMeansCodeType_cbc);
    OV_XML_ELEMENT(PaymentDueDate, TXMLPaymentDueDateType_cbc);
    OV_XML_ELEMENT(PaymentChannelCode, TXMLPaymentChannelCodeType_cbc);
    OV_XML_ELEMENT(InstructionNote, TXMLInstructionNoteType_cbc);
    OV_XML_ELEMENT(PayerFinancialAccount, TXMLFinancialAccountType_cac);
    OV_XML_ELEMENT(PayeeFinancialAccount, TXMLFinancialAccountType_cac);
};
using IXMLPaymentMeansType_cac = TXMLPaymentMeansType_cac;

class TXMLPaymentTermsType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(Note, TXMLNoteType_cbc);
    OV_XML_ELEMENT(PenaltySurchargePercent, TXMLPenaltySurchargePercentType_cbc);
    OV_XML_ELEMENT(Amount, TXMLAmountType_cbc);
    OV_XML_ELEMENT(PenaltyAmount, TXMLPenaltyAmountType_cbc);
    OV_XML_ELEMENT(PaymentDueDate, TXMLPaymentDueDateType_cbc);
    OV_XML_ELEMENT(SettlementPeriod, TXMLPeriodType_cac);
};
using IXMLPaymentTermsType_cac = TXMLPaymentTermsType_cac;

class TXMLExchangeRateType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(SourceCurrencyCode, TXMLSourceCurrencyCodeType_cbc);
    OV_XML_ELEMENT(TargetCurrencyCode, TXMLTargetCurrencyCodeType_cbc);
    OV_XML_ELEMENT(CalculationRate, TXMLCalculationRateType_cbc);
    OV_XML_ELEMENT(Date, TXMLDateType_cbc);
};
using IXMLExchangeRateType_cac = TXMLExchangeRateType_cac;

class TXMLMonetaryTotalType_cac : public ::ov::xml::Node {
    OV_XML_NODE();
    OV_XML_ELEMENT(LineExtensionAmount, TXMLLineExtensionAmountType_cbc);
    OV_XML_ELEMENT(TaxExclusiveAmount, TXMLTaxExclusiveAmountType_cbc);
    OV_XML_ELEMENT(TaxInclusiveAmount, TXMLTaxInclusiveAmountType_cbc);
    OV_XML_ELEMENT(AllowanceTotalAmount, TXMLAllowanceTotalAmountType_cbc);
    OV_XML_ELEMENT(ChargeTotalAmount, TXMLChargeTotalAmountType_cbc);
    OV_XML_ELEMENT(PayableRoundingAmount, TXMLPayableRoundingAmountType_cbc);
    OV_XML_ELEMENT(PayableAmount, TXMLPayableAmountType_cbc);
};
using IXMLMonetaryTotalType_cac = TXMLMonetaryTotalType_cac;

#undef OV_UBL_LEAF
#undef OV_UBL_LIST

// Binds the document element `Invoice` of the UBL Invoice namespace, creating it in an empty
// document. Another root, or an Invoice in another namespace or none, fails with
// "Interface not supported".
TXMLInvoiceType* GetInvoice(ov::xml::Document& doc);
