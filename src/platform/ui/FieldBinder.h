#pragma once

#include <QObject>
#include <QString>
#include <functional>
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
// at once (a browsing dataset goes into edit mode first); posting and cancelling stay with
// the dataset, and what it then holds shows again by itself, as after a move or a reopening.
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

    // A text box. An integer field takes digits only and an emptied box clears it; a text
    // field limits the box to its width.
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

private:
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
    std::vector<Dataset*> watched_;
    bool loading_ = false;
};

}  // namespace ov
