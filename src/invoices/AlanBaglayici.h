#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TRadioGroup;

namespace ov {
class Dataset;
}

// A code edit with its ">" lookup button and the code's name beside it.
struct TKodKutusu {
    QLineEdit* kod = nullptr;
    QPushButton* sec = nullptr;
    QLineEdit* ad = nullptr;
    bool bulundu = true;  // the last name lookup found the code
};

// The invoice forms' edits bound to the fields of one dataset row: each edit shows its field and
// writes what the user types into the row while the row is in edit or insert mode. Bound
// widgets carry the field's name in ov::kDataFieldProperty, so the read-only switch of an
// approved invoice finds them.
class TAlanBaglayici : public QObject {
public:
    TAlanBaglayici(ov::Dataset* ds, QObject* parent);
    ~TAlanBaglayici() override;

    // A text, number or date edit; numbers and dates are read in the regional format when the
    // edit is left (an invalid one is shown as an error and the field keeps its value).
    QLineEdit* metin(QWidget* parent, const QString& alan, bool buyukHarf = false,
                     bool saltOkunur = false);
    QCheckBox* secim(QWidget* parent, const QString& alan, const QString& baslik);
    // The group's items store `degerler` (texts), or the item index when `degerler` is empty.
    void radyo(TRadioGroup* g, const QString& alan, const QStringList& degerler = {});

    // An upper-case code edit on a Tesnar code table: ">" opens the lookup dialog with
    // `baslik`, the field takes the picked code; the name beside follows the code (also when the
    // edit is left).
    TKodKutusu* kod(QWidget* parent, const QString& alan, const QString& tablo,
                    const QString& baslik);
    // Refreshes the name beside a code edit from the edit's text.
    static void adGoster(TKodKutusu& k, const QString& tablo);

    // Shows the row's values in every bound widget.
    void doldur();
    ov::Dataset* dataset() const { return ds_; }

private:
    bool yazilabilir() const;
    ov::Dataset* ds_;
    bool dolduruyor_ = false;
    QList<std::function<void()>> doldurucular_;
    QList<TKodKutusu*> kodlar_;
};
