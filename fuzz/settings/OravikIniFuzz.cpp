// Fuzz entry of the connection settings reader: any oravik.ini must give settings, or none
// when the password question is cancelled, nothing else.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "core/ConnectionSettings.h"
#include "platform/ui/ScriptedUi.h"

namespace {

class FixedStore : public ov::SecretStore {
public:
    explicit FixedStore(Status status) : status_(status) {}
    Status read(const QString&, QString& secret) override {
        secret = QStringLiteral("kayıtlı");
        return status_;
    }
    bool write(const QString&, const QString&) override { return true; }
    void remove(const QString&) override {}

private:
    Status status_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("oravik.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    for (auto status : {ov::SecretStore::Status::Found, ov::SecretStore::Status::NotFound}) {
        FixedStore store(status);
        ov::ScriptedUi ui;  // the password question, when it comes, is cancelled
        const auto s =
            ov::loadConnectionSettings(path, QStringLiteral("/yok/oravik.db"), store, ui);
        if (s)
            (void)ov::secretKeyFor(*s);
    }
    return 0;
}
