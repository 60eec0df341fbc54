#pragma once

#include <QHash>

#include "core/ConnectionSettings.h"

namespace ov::test {

// A key store of a test: what the test puts in, nothing of the workstation's.
class MapSecretStore : public ov::SecretStore {
public:
    QHash<QString, QString> values;
    Status read(const QString& key, QString& secret) override {
        if (!values.contains(key))
            return Status::NotFound;
        secret = values.value(key);
        return Status::Found;
    }
    bool write(const QString& key, const QString& secret) override {
        values.insert(key, secret);
        return true;
    }
    void remove(const QString& key) override { values.remove(key); }
};

}  // namespace ov::test
