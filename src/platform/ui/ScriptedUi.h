#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/ui/Ui.h"

namespace ov {

// What a scripted dialog's text must be: the whole text, or only its start.
struct TextMatch {
    QString text;
    bool prefix = false;

    TextMatch(const QString& t) : text(t) {}  // NOLINT: exact text reads best at call sites
    TextMatch(const char* t) : text(QString::fromUtf8(t)) {}  // NOLINT
    TextMatch(const QString& t, bool isPrefix) : text(t), prefix(isPrefix) {}

    bool matches(const QString& actual) const;
    QString describe() const;
};

// A text match on the start of the dialog's text: `startsWith("HATA:")`.
inline TextMatch startsWith(const QString& text) {
    return TextMatch(text, true);
}

// The dialog service for tests: each dialog must meet the next expectation, in order.
// A dialog that does not (or comes when none is left) is answered with its cancel answer and
// recorded as a failure; the test harness turns failures and leftovers into test failures.
class ScriptedUi : public Ui {
public:
    enum class Kind { Message, Ask, Input, Choose, OpenFile, SaveFile, OpenWith, Start };

    // A dialog the code showed, as it was asked for.
    struct Shown {
        Kind kind;
        QString text;     // message/question/prompt/choice text, caption of file dialogs, path
        QString caption;  // caption of input, choice and file dialogs
        QStringList arguments;  // choices, program arguments, the file dialog's name and filter
    };

    // The text matched is, per kind: the message, the question, the input's prompt, the
    // choice dialog's text, the file dialog's caption, the path opened, the program started.
    ScriptedUi& expectMessage(const TextMatch& text);
    ScriptedUi& expectAsk(const TextMatch& text, Answer answer);
    ScriptedUi& expectInput(const TextMatch& prompt, std::optional<QString> value);
    ScriptedUi& expectChoose(const TextMatch& text, int index);
    ScriptedUi& expectOpenFile(const TextMatch& caption, const QString& path);
    ScriptedUi& expectSaveFile(const TextMatch& caption, const QString& path);
    ScriptedUi& expectOpenWith(const TextMatch& path, bool ok = true);
    ScriptedUi& expectStart(const TextMatch& program, bool ok = true);

    // Unexpected dialogs, one text each.
    const QStringList& failures() const { return failures_; }
    // Expectations not met yet, described.
    QStringList pending() const;
    // Every dialog shown, in order, expected or not.
    const QList<Shown>& shown() const { return shown_; }
    // The texts of the messages shown (message() only).
    QStringList messages() const;
    // Forgets expectations, failures and the record.
    void clear();

    void message(const QString& text) override;
    Answer ask(const QString& text, Buttons buttons) override;
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& value, bool password = false) override;
    int choose(const QString& caption, const QString& text, const QStringList& choices,
               int defaultIndex) override;
    QString openFileName(const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& fileName,
                         const QString& filter) override;
    bool openWithAssociatedProgram(const QString& path) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder = {}) override;

    static QString kindName(Kind kind);

private:
    struct Expectation {
        Expectation(Kind k, const TextMatch& m) : kind(k), match(m) {}
        Kind kind;
        TextMatch match;
        Answer answer = Answer::Ok;
        std::optional<QString> value;
        int index = -1;
        bool ok = true;
    };

    // The next expectation when it fits the dialog; null (and a failure recorded) otherwise.
    const Expectation* take(const Shown& shown);
    ScriptedUi& add(Expectation e);

    QList<Expectation> expected_;
    qsizetype next_ = 0;
    QStringList failures_;
    QList<Shown> shown_;
    Expectation current_{Kind::Message, TextMatch(QString())};
};

}  // namespace ov
