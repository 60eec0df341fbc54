#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/FieldBinder.h"

class QCheckBox;
class QComboBox;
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

// The invoice forms' edits on the fields of one dataset row, bound through ov::FieldBinder:
// texts, numbers and dates typed as text (numbers and dates read when the edit is left; an
// invalid one is shown as an error, stays in the edit and the field keeps its value), check
// boxes, item-index radio groups and code boxes. Added here: radio groups whose items store
// texts, and the name beside a code.
class TAlanBaglayici : public QObject {
public:
    TAlanBaglayici(ov::Dataset* ds, QObject* parent);
    ~TAlanBaglayici() override;

    // A text or whole-number field.
    QLineEdit* metin(QWidget* parent, const QString& alan, bool buyukHarf = false,
                     bool saltOkunur = false);
    // An amount, weight or date field.
    QLineEdit* deger(QWidget* parent, const QString& alan, bool saltOkunur = false);
    QCheckBox* secim(QWidget* parent, const QString& alan, const QString& baslik);
    // A drop-down list of the field's possible texts.
    void liste(QComboBox* combo, const QString& alan);
    // The item index is the field's value.
    void radyo(TRadioGroup* g, const QString& alan);
    // The items store `degerler`.
    void metinRadyo(TRadioGroup* g, const QString& alan, const QStringList& degerler);
    // An upper-case code edit on a Tesnar code table: ">" opens the lookup dialog with
    // `baslik`, the field takes the picked code; the name beside follows the code (also when the
    // edit is left).
    TKodKutusu* kod(QWidget* parent, const QString& alan, const QString& tablo,
                    const QString& baslik);
    // Refreshes the name beside a code edit from the edit's text.
    static void adGoster(TKodKutusu& k, const QString& tablo);

    // Takes what is still typed in the edits, as leaving them would; false (the error shown, the
    // edit focused) when a text is no value. A save calls it before its checks.
    bool al();
    // Something is typed and not taken yet (the record has edits to ask about on closing).
    bool yaziliVar() const { return kit_.hasTyped(); }

    // Shows the row's values in every bound widget (the widgets also follow the dataset's
    // moves, posts and cancels by themselves).
    void doldur();
    ov::Dataset* dataset() const { return ds_; }

private:
    bool yazilabilir() const;
    void kendiniDoldur();
    ov::Dataset* ds_;
    ov::FieldBinder kit_;
    bool dolduruyor_ = false;
    QList<std::function<void()>> doldurucular_;
    QList<TKodKutusu*> kodlar_;
};
