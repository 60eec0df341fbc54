#include "platform/ui/ScriptedUi.h"

namespace ov {

bool TextMatch::matches(const QString& actual) const {
    return prefix ? actual.startsWith(text) : actual == text;
}

QString TextMatch::describe() const {
    return prefix ? QStringLiteral("\"%1…\"").arg(text) : QStringLiteral("\"%1\"").arg(text);
}

QString ScriptedUi::kindName(Kind kind) {
    switch (kind) {
        case Kind::Message:
            return QStringLiteral("message");
        case Kind::Ask:
            return QStringLiteral("question");
        case Kind::Input:
            return QStringLiteral("input box");
        case Kind::Choose:
            return QStringLiteral("choice dialog");
        case Kind::OpenFile:
            return QStringLiteral("open dialog");
        case Kind::SaveFile:
            return QStringLiteral("save dialog");
        case Kind::OpenWith:
            return QStringLiteral("open with program");
        case Kind::Start:
            return QStringLiteral("start program");
    }
    return {};
}

ScriptedUi& ScriptedUi::add(Expectation e) {
    expected_.append(std::move(e));
    return *this;
}

ScriptedUi& ScriptedUi::expectMessage(const TextMatch& text) {
    return add({Kind::Message, text});
}

ScriptedUi& ScriptedUi::expectAsk(const TextMatch& text, Answer answer) {
    Expectation e{Kind::Ask, text};
    e.answer = answer;
    return add(e);
}

ScriptedUi& ScriptedUi::expectInput(const TextMatch& prompt, std::optional<QString> value) {
    Expectation e{Kind::Input, prompt};
    e.value = std::move(value);
    return add(e);
}

ScriptedUi& ScriptedUi::expectChoose(const TextMatch& text, int index) {
    Expectation e{Kind::Choose, text};
    e.index = index;
    return add(e);
}

ScriptedUi& ScriptedUi::expectOpenFile(const TextMatch& caption, const QString& path) {
    Expectation e{Kind::OpenFile, caption};
    e.value = path;
    return add(e);
}

ScriptedUi& ScriptedUi::expectSaveFile(const TextMatch& caption, const QString& path) {
    Expectation e{Kind::SaveFile, caption};
    e.value = path;
    return add(e);
}

ScriptedUi& ScriptedUi::expectOpenWith(const TextMatch& path, bool ok) {
    Expectation e{Kind::OpenWith, path};
    e.ok = ok;
    return add(e);
}

ScriptedUi& ScriptedUi::expectStart(const TextMatch& program, bool ok) {
    Expectation e{Kind::Start, program};
    e.ok = ok;
    return add(e);
}

QStringList ScriptedUi::pending() const {
    QStringList out;
    for (qsizetype i = next_; i < expected_.size(); ++i)
        out << kindName(expected_.at(i).kind) + QLatin1Char(' ') + expected_.at(i).match.describe();
    return out;
}

QStringList ScriptedUi::messages() const {
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == Kind::Message)
            out << s.text;
    return out;
}

void ScriptedUi::clear() {
    expected_.clear();
    next_ = 0;
    failures_.clear();
    shown_.clear();
}

const ScriptedUi::Expectation* ScriptedUi::take(const Shown& shown) {
    shown_.append(shown);
    const QString what =
        QStringLiteral("unexpected %1 \"%2\"").arg(kindName(shown.kind), shown.text);
    if (next_ >= expected_.size()) {
        failures_ << what + QStringLiteral(" (no dialog expected)");
        return nullptr;
    }
    const Expectation& e = expected_.at(next_);
    if (e.kind != shown.kind || !e.match.matches(shown.text)) {
        failures_
            << what + QStringLiteral(" (expected %1 %2)").arg(kindName(e.kind), e.match.describe());
        return nullptr;
    }
    ++next_;
    current_ = e;
    return &current_;
}

void ScriptedUi::message(const QString& text) {
    take({Kind::Message, text, {}, {}});
}

Ui::Answer ScriptedUi::ask(const QString& text, Buttons buttons) {
    if (const Expectation* e = take({Kind::Ask, text, {}, {}}))
        return e->answer;
    return cancelAnswer(buttons);
}

std::optional<QString> ScriptedUi::input(const QString& caption, const QString& prompt,
                                         const QString& value, bool password) {
    Q_UNUSED(password);
    if (const Expectation* e = take({Kind::Input, prompt, caption, {value}}))
        return e->value;
    return std::nullopt;
}

int ScriptedUi::choose(const QString& caption, const QString& text, const QStringList& choices,
                       int defaultIndex) {
    Q_UNUSED(defaultIndex);
    if (const Expectation* e = take({Kind::Choose, text, caption, choices}))
        return e->index;
    return -1;
}

QString ScriptedUi::openFileName(const QString& caption, const QString& dir,
                                 const QString& filter) {
    if (const Expectation* e = take({Kind::OpenFile, caption, caption, {dir, filter}}))
        return e->value.value_or(QString());
    return {};
}

QString ScriptedUi::saveFileName(const QString& caption, const QString& fileName,
                                 const QString& filter) {
    if (const Expectation* e = take({Kind::SaveFile, caption, caption, {fileName, filter}}))
        return e->value.value_or(QString());
    return {};
}

bool ScriptedUi::openWithAssociatedProgram(const QString& path) {
    if (const Expectation* e = take({Kind::OpenWith, path, {}, {}}))
        return e->ok;
    return false;
}

bool ScriptedUi::startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) {
    QStringList args = arguments;
    if (!workingFolder.isEmpty())
        args << workingFolder;
    if (const Expectation* e = take({Kind::Start, program, {}, args}))
        return e->ok;
    return false;
}

}  // namespace ov
