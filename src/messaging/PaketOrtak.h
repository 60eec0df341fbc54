#pragma once

#include <QList>
#include <QString>

#include "platform/text/DateTime.h"

// One built package of a pre-declaration: its XML text and, for the registration and closing
// packages, the job order it carries. Every pre-declaration builder appends to a list that the
// sending loop empties before it calls the builder.
struct TMesajStrType {
    QString MesajStr;
    QString IsEmriNo;
};
using TMesajStrList = QList<TMesajStrType>;

// The USD buying and selling rates of KURLAR for the day of `KurTarihi`; false with both 0
// when the day has no row. Database errors throw.
bool DolarKuru(ov::TDateTime KurTarihi, double& DolarAlis, double& DolarSatis);

// The trimmed Company of the first invoice behind the pre-declaration's lines that has one;
// empty when none does.
QString Get_InvoiceCompanyCode(int OnBeyannameID);

// Date of a package element: yyyy-MM-dd of the day (a null date gives 1899-12-30).
QString XMLTarih(ov::TDateTime Tarih);
// CreatedAt of a package: the local date and time as yyyy-MM-ddThh:mm:ss.zzzZ, not converted
// to UTC.
QString XMLTarihSaat(ov::TDateTime Zaman);
