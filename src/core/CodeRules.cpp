#include "core/CodeRules.h"

#include <QStringView>
#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// Upper case of a-z only, as the customer's codes are compared.
QString latinUpper(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

bool isOneOf(QStringView text, std::initializer_list<QStringView> list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

bool startsWithOneOf(QStringView text, std::initializer_list<QStringView> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [text](QStringView p) { return text.startsWith(p); });
}

struct IncomingUnit {
    QStringView codes[2];
    QStringView unit;
    double factor;  // the quantity is multiplied by it, or divided by it when `divide`
    bool divide;
};

// Customer unit -> customs unit. Divisions stay divisions, so 3 / 100 is not 3 * 0.01.
constexpr IncomingUnit kIncoming[] = {
    {{u"C", u"CMT"}, u"MTR", 100, true},    {{u"CM2", u"CMK"}, u"MTK", 10000, true},
    {{u"G", u""}, u"GRM", 1, false},        {{u"KG", u""}, u"KGM", 1, false},
    {{u"L", u""}, u"LTR", 1, false},        {{u"M", u""}, u"MTR", 1, false},
    {{u"M2", u""}, u"MTK", 1, false},       {{u"M3", u""}, u"MTQ", 1, false},
    {{u"MM", u"MMT"}, u"MTR", 1000, true},  {{u"FLA", u"STK"}, u"C62", 1, false},
    {{u"NIU", u""}, u"C62", 1, false},      {{u"T", u"TNE"}, u"KGM", 1000, false},
    {{u"DM", u"DMT"}, u"MTR", 10, true},    {{u"TNM", u"A45"}, u"MTR", 10, false},
    {{u"HDM", u"MTR"}, u"MTR", 100, false}, {{u"TSM", u"TT"}, u"MTR", 1000, false},
    {{u"TST", u"TP"}, u"C62", 10, false},   {{u"HST", u"HC"}, u"C62", 100, false},
    {{u"BST", u"T3"}, u"C62", 1000, false}, {{u"CFT", u"PR"}, u"PR", 1, false},
    {{u"KGS", u""}, u"C62", 500, false},
};

struct OutgoingUnit {
    QStringView unit;
    QStringView target;  // empty: any target
    QStringView newUnit;
    double factor;
    bool divide;
};

// Customs unit -> customer unit, in order; a later match overrides an earlier one.
constexpr OutgoingUnit kOutgoing[] = {
    {u"MTR", u"CMT", u"CMT", 100, false},  {u"MTK", u"CMK", u"CMK", 10000, false},
    {u"MTR", u"MMT", u"MMT", 1000, false}, {u"C62", u"", u"NIU", 1, false},
    {u"KGM", u"TNE", u"TNE", 1000, true},  {u"MTR", u"DMT", u"DMT", 10, false},
    {u"MTR", u"A45", u"A45", 10, true},    {u"MTR", u"MTR", u"MTR", 100, true},
    {u"MTR", u"TT", u"TT", 1000, true},    {u"C62", u"TP", u"TP", 10, true},
    {u"C62", u"HC", u"HC", 100, true},     {u"C62", u"T3", u"T3", 1000, true},
    {u"C62", u"KGS", u"KGS", 500, true},
};

double scaled(double quantity, double factor, bool divide) {
    return divide ? quantity / factor : quantity * factor;
}

// The 92 additional codes that turn an import regime into the 42 regime.
constexpr QStringView kSpecialAdditionalCodes[] = {
    u"ABDBG", u"ABDSV", u"AFET",  u"AFETG", u"ASKR",  u"ATOM",  u"BKK50", u"BM1",   u"BM2",
    u"BM3",   u"BM4",   u"BMWHO", u"BTC",   u"BYNBK", u"DENTV", u"DIIB",  u"DMOTR", u"DSİ",
    u"EXBNK", u"FNSFC", u"GK1",   u"GK10",  u"GK10C", u"GK11",  u"GK12",  u"GK168", u"GK171",
    u"GK2",   u"GK3",   u"GK4",   u"GK5A",  u"GK5B",  u"GK5C",  u"GK5D",  u"GK5E",  u"GK5F",
    u"GK7",   u"GK7B",  u"GK7D",  u"GK8",   u"GK8DI", u"GK9",   u"HAYMF", u"K3167", u"KD13A",
    u"KD17G", u"KDG15", u"KISM",  u"KNGRP", u"KOBİ",  u"KOSGB", u"KURYE", u"LİBYA", u"MAPRO",
    u"MEDA",  u"MÜZE",  u"MİT",   u"NATO1", u"NATO2", u"NATO3", u"NATOS", u"OHAL",  u"OLMPT",
    u"ORMAN", u"OTV1",  u"PETR1", u"PETR2", u"SAĞLK", u"SGKNT", u"SNRMT", u"SSK",   u"SVLSV",
    u"TAMM",  u"TARIM", u"TCABD", u"TCMB",  u"TSK",   u"TUSA1", u"TUSA2", u"TUTUN", u"YABAS",
    u"YNGOR", u"YTTS2", u"YTTS3", u"YTTS4", u"YTTS5", u"YTTS6", u"YTTSV", u"YÖK",   u"ZİRAİ",
    u"İLAÇ1", u"İLAÇ2",
};
static_assert(std::size(kSpecialAdditionalCodes) == 92);

bool isSpecialAdditionalCode(QStringView code) {
    return std::find(std::begin(kSpecialAdditionalCodes), std::end(kSpecialAdditionalCodes),
                     code) != std::end(kSpecialAdditionalCodes);
}

bool isIkdv11799Country(QStringView country) {
    return isOneOf(country, {u"666", u"516", u"247", u"700", u"664", u"696", u"716", u"662", u"520",
                             u"669", u"072", u"690"});
}

}  // namespace

void BeyanTuruGetir(const QString& RejimKodu, QString& BeyanTuru) {
    if (RejimKodu.isEmpty())
        return;
    const QChar first = RejimKodu[0];
    auto firstIs = [first](QStringView chars) { return chars.contains(first); };
    if (first == QLatin1Char('7'))
        BeyanTuru = QStringLiteral("AN");
    else if (firstIs(u"04569") || RejimKodu == u"8000" || RejimKodu == u"8200")
        BeyanTuru = QStringLiteral("IM");
    else if (firstIs(u"123") || RejimKodu == u"8100")
        BeyanTuru = QStringLiteral("EX");
    else if (first == QLatin1Char('T'))
        BeyanTuru = QStringLiteral("TR");
}

TBirimMiktar BirimCevir(const QString& Yon, const QString& Birim, const QString& HedefBirim,
                        double Miktar) {
    TBirimMiktar result{Birim, Miktar};
    const QString direction = latinUpper(Yon);
    const QString unit = latinUpper(Birim);
    if (direction == u"IN" || direction == u"GELEN") {
        for (const IncomingUnit& u : kIncoming)
            if (unit == u.codes[0] || (!u.codes[1].isEmpty() && unit == u.codes[1]))
                return {u.unit.toString(), scaled(Miktar, u.factor, u.divide)};
    } else if (direction == u"OUT" || direction == u"GİDEN") {
        const QString target = latinUpper(HedefBirim);
        for (const OutgoingUnit& o : kOutgoing)
            if (unit == o.unit && (o.target.isEmpty() || target == o.target))
                result = {o.newUnit.toString(), scaled(Miktar, o.factor, o.divide)};
    }
    return result;
}

QString OdemeSekliGumrukKodu(const QString& OdemeSekli) {
    const QString code = latinUpper(OdemeSekli);
    if (code == u"AKR")
        return QStringLiteral("12");
    if (isOneOf(code, {u"MMK", u"FMM", u"EMM"}))
        return QStringLiteral("1");
    if (isOneOf(code, {u"PEA", u"FPE", u"EPE", u"IMP", u"HIS"}))
        return QStringLiteral("2");
    if (code == u"VMK")
        return QStringLiteral("3");
    if (isOneOf(code, {u"BSZ", u"FBZ", u"EBZ"}))
        return QStringLiteral("7");
    return QString();
}

QString OdemeSekliMusteriKodu(const QString& GumrukKodu) {
    static constexpr struct {
        QStringView customs, customer;
    } kMap[] = {{u"12", u"AKR"}, {u"1", u"MMK"}, {u"2", u"IMP"}, {u"3", u"VMK"}, {u"7", u"BSZ"}};
    for (const auto& m : kMap)
        if (GumrukKodu == m.customs)
            return m.customer.toString();
    return QString();
}

QString NakilAracTuruGumrukKodu(const QString& NakilAracTuru) {
    static constexpr struct {
        QStringView shortCode, longCode, customs;
    } kModes[] = {{u"001", u"0001", u"5"}, {u"002", u"0002", u"4"}, {u"003", u"0003", u"3"},
                  {u"004", u"0004", u"5"}, {u"005", u"0005", u"5"}, {u"006", u"0006", u""},
                  {u"007", u"0007", u"6"}, {u"008", u"0008", u"4"}};
    for (const auto& m : kModes)
        if (NakilAracTuru == m.shortCode || NakilAracTuru == m.longCode)
            return m.customs.toString();
    return QString();
}

bool IhracatBeyaniMi(const QString& BeyanTuru, const QString& RejimKodu) {
    return BeyanTuru == u"EX" ||
           isOneOf(RejimKodu, {u"TREX", u"6121", u"6123", u"7200", u"7272", u"8100", u"9672"});
}

bool EkKodKarsilastir(const QString& EkKod1, const QString& EkKod2) {
    return isSpecialAdditionalCode(EkKod1) || isSpecialAdditionalCode(EkKod2);
}

QString RejimKoduOlustur(const QString& RejimKodu, const QString& EkKod1, const QString& EkKod2) {
    const QString& r = RejimKodu;
    QString h1 = r.left(2);
    QString h2 = r.mid(2, 2);
    auto set = [&](QStringView first, QStringView second = {}) {
        h1 = first.toString();
        if (!second.isNull())
            h2 = second.toString();
    };
    const bool kith = EkKod1 == u"KITH";
    const bool kihr = EkKod1 == u"KIHR";

    if (r.startsWith(u"40") && !EkKod1.trimmed().isEmpty() &&
        EkKodKarsilastir(EkKod1.trimmed(), EkKod2.trimmed()))
        set(u"42");
    if (r.startsWith(u"53") && kith)
        set(u"40");
    if (startsWithOneOf(r, {u"51", u"61", u"63"}) && kith)
        set(u"40", u"00");
    if (r == u"5171" && kith)
        set(u"40", u"71");
    if (r.startsWith(u"53") && kihr)
        set(u"10");
    if ((isOneOf(r, {u"3151", u"3153", u"1040"}) || startsWithOneOf(r, {u"21", u"23", u"51"}) ||
         r.startsWith(u"1072")) &&
        kihr)
        set(u"10", u"00");
    if (r.startsWith(u"3151") && EkKod1 == u"GIHR")
        set(u"23", u"00");
    if (r == u"5300" && kith && EkKod2 == u"YTTSV")
        set(u"42", u"00");
    return h1 + h2;
}

bool IKDV11799Kontrol(const QString& MenseBelgeReferansi, const QString& MenseiUlke,
                      const QString& TarifeMenseiUlke) {
    return isIkdv11799Country(TarifeMenseiUlke) ||
           (!MenseBelgeReferansi.trimmed().isEmpty() && isIkdv11799Country(MenseiUlke));
}

bool IKDV11973Kontrol(const QString& GTIP, const QString& MenseiUlke,
                      const QString& TarifeMenseiUlke) {
    if (MenseiUlke != u"400" && TarifeMenseiUlke != u"400")
        return false;
    return startsWithOneOf(GTIP,
                           {u"0802",    u"1006",    u"2208",    u"2401",    u"2701",    u"3304",
                            u"3926",    u"4401",    u"4802",    u"4804",    u"4811",    u"8703",
                            u"2106.90", u"2704.00", u"2713.11", u"3904.10", u"3908.10", u"5502.10",
                            u"7308.90", u"8413.70", u"8479.89", u"9022.19"});
}
