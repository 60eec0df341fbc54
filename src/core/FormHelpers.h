#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ov {
class Dataset;
class DataGrid;
struct RowStyle;

// The size limit of a form: `value`, or `percent` of the work area's extent when that is
// smaller (rounded to the nearest integer, halves to the even one).
int limitToWorkArea(int value, int workAreaExtent, int percent);
}  // namespace ov

// Deletes the current record of `query` after the user confirmed it; true when deleted.
bool KayitSil(ov::Dataset* query);

// Switches the data-entry controls of `form` between read-only and editable. `haricAdlar`
// lists the object names to leave out, each ended by ";" (case does not matter).
void FormSaltOkunur(QWidget* form, bool saltOkunur, const QString& haricAdlar);

// The grid-layout INI file of a build: the executable's name with its extension replaced by
// the build number and ".ini", in the program's work folder.
QString IzgaraDuzenDosyasi(const QString& CalisanProgram, const QString& Derleme);

// Heights and widths limited to 99 % and 98 % of the screen's work area.
int FormYukseklikSiniri(int yukseklik);
int FormGenislikSiniri(int genislik);

// The row colours of the data grids: sky blue with black text for a selected or focused row,
// otherwise by the record number (1-based), odd and even rows in two pale tones.
void GridSatirRenklendir(int recNo, bool seciliVeyaOdakli, ov::RowStyle& stil);
// Paints `grid`'s rows so.
void GridSatirRenklendir(ov::DataGrid& grid);

// Rounded corners (3 by 3 pixel corner ellipses), kept as the control is resized; multi-line
// text boxes also get a 5-pixel inner margin.
void MakeRounded(QWidget* control);

// The uniform look of a data-entry form: borderless, rounded edit boxes; rounded combo boxes,
// radio groups and buttons; size-9 fonts on the edit, combo and radio controls.
void FormGorunumAyarla(QWidget* form);

// A record navigator: first, prior, next and last. Each button hands its step to `adim`; a
// database error of a step is shown.
using TGezginAdimi = void (ov::Dataset::*)();
QWidget* KayitGezgini(QWidget* parent, std::function<void(TGezginAdimi)> adim);
