#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TRadioGroup;

namespace ov {
class Dataset;

// Binds a form's widgets to fields of datasets, as QDataWidgetMapper binds them to the columns
// of a model. toWidgets() shows the current record; what the user enters goes into the field
// at once (a browsing dataset goes into edit mode first), but for a number or a date typed into
// a text box, which is taken when the box is left or Enter is pressed (or the dataset posts);
// posting and cancelling stay with the dataset, and what it then holds shows again by itself,
// as after a move or a reopening.
// Every bound widget carries the field's name in kDataFieldProperty, so the form-wide rules
// (FormSaltOkunur) treat it as a data-aware control.
class FieldBinder : public QObject {
public:
    // How a radio group's checked button id stands in its field.
    enum class RadioValue {
        Index,    // the id itself, an integer field
        Boolean,  // true for every id but 0
    };
    // The lookup of a code box: gets the current code, gives the picked one (the current one
    // when nothing was picked).
    using Lookup = std::function<QString(const QString& current)>;

    explicit FieldBinder(QObject* parent = nullptr);

    // A text box. A text field limits the box to its width and takes each keystroke. Other
    // fields take the typed text when the box is left or Enter is pressed, read by
    // parseTypedText (numbers under the regional settings); an emptied box clears the field, and
    // text that is no value is refused with its message, staying in the box while the field
    // keeps its value. Number boxes take no letters.
    void addText(QLineEdit* edit, Dataset* ds, const QString& field);
    void addMemo(QPlainTextEdit* memo, Dataset* ds, const QString& field);
    void addCheck(QCheckBox* box, Dataset* ds, const QString& field);
    // The buttons are in the group when it is bound; a null field checks none.
    void addRadio(QButtonGroup* group, Dataset* ds, const QString& field,
                  RadioValue value = RadioValue::Index);
    void addRadio(TRadioGroup* group, Dataset* ds, const QString& field,
                  RadioValue value = RadioValue::Index);
    // The combo box's text.
    void addCombo(QComboBox* combo, Dataset* ds, const QString& field);
    // A date box; a null date shows blank (the box's minimum date) and the minimum clears it.
    void addDate(QDateEdit* date, Dataset* ds, const QString& field);
    // A code box: what is typed becomes Turkish upper case; `button` runs `lookup` and writes
    // the code it gives. Handlers connected to the button after this see the new code.
    void addCode(QLineEdit* code, QPushButton* button, Dataset* ds, const QString& field,
                 Lookup lookup);

    // Shows the current record of each dataset in its widgets (an inactive dataset leaves its
    // widgets as they are). Nothing is written back meanwhile.
    void toWidgets();

    // Gives the text typed into boxes and not yet taken to the fields, as leaving them would; a
    // save calls it before its checks. On text that is no value: shows why, puts the focus into
    // that box and returns false.
    bool takeTyped();
    // Text is typed into a box and not taken yet: the record has edits a close must ask about.
    bool hasTyped() const;

private:
    // A text box whose text is taken when it is left.
    struct TypedBox {
        QPointer<QLineEdit> edit;
        Dataset* ds = nullptr;
        QString field;
        bool pending = false;      // typed since last shown or taken
        QString refused;           // the text last refused, shown once
        bool justRefused = false;  // refused in the event being handled
    };
    enum class Refusal { OnLeave, OnSave, OnPost };
    bool take(TypedBox& box, Refusal refusal);
    bool takesOnLeave(const TypedBox& box) const;

    struct Binding {
        QWidget* widget;
        Dataset* ds;
        QString field;
        std::function<void()> load;
    };
    void bind(QWidget* widget, Dataset* ds, const QString& field, std::function<void()> load);
    // Writes into the field what the user entered; nothing while widgets are loaded.
    void write(Dataset* ds, const QString& field, const std::function<void()>& set);
    void watch(Dataset* ds);
    void load(const Binding& b);

    std::vector<Binding> bindings_;
    std::vector<std::unique_ptr<TypedBox>> typed_;
    std::vector<Dataset*> watched_;
    bool loading_ = false;
};

}  // namespace ov
