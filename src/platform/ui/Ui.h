#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace ov {

// Every message box, question, input box, task dialog, file dialog, "open with its program" and
// "start program" of the program goes through this one service, so tests can script them.
// Texts carry the program's own tags ("HATA:", "UYARI:", "BİLGİ:", "ONAY:", "SONUÇ:"); the real
// service picks the icon from the tag.
class Ui {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Ui() = default;

    // What closing a question without a button (Esc, the window's cross) answers.
    static Answer cancelAnswer(Buttons buttons) {
        switch (buttons) {
            case Buttons::Ok:
                return Answer::Ok;
            case Buttons::YesNo:
                return Answer::No;
            default:
                return Answer::Cancel;
        }
    }

    virtual void message(const QString& text) = 0;
    virtual Answer ask(const QString& text, Buttons buttons) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                         const QString& value, bool password = false) = 0;
    // A task dialog with radio choices; the chosen index, or -1 when cancelled.
    virtual int choose(const QString& caption, const QString& text, const QStringList& choices,
                       int defaultIndex) = 0;
    // File dialogs; an empty text when cancelled. `filter` in Qt's "Excel (*.xlsx)" form.
    virtual QString openFileName(const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& fileName,
                                 const QString& filter) = 0;
    // An open dialog for several files; an empty list when cancelled. A service without its
    // own gives the one file of openFileName (the scripted one: one path per dialog).
    virtual QStringList openFileNames(const QString& caption, const QString& dir,
                                      const QString& filter) {
        const QString one = openFileName(caption, dir, filter);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    virtual bool openWithAssociatedProgram(const QString& path) = 0;
    // Starts `program` detached; `workingFolder` empty means the current folder.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = {}) = 0;

    // The window dialogs are parented to (the active window when null).
    void setParentWindow(QWidget* w) { parent_ = w; }
    QWidget* parentWindow() const { return parent_; }

private:
    QWidget* parent_ = nullptr;
};

// The program's service; the real one unless a test installed another.
Ui& ui();
// Installs `service` (not owned) and returns the previous one; nullptr restores the real one.
Ui* setUi(Ui* service);

}  // namespace ov
