#pragma once

#include <QString>
#include <memory>

// What the dataset's source files (Dataset.cpp, DatasetWriteBack.cpp, DatasetFilter.cpp) share.
namespace ov {

class Dataset;
struct FilterNode;

// Field, parameter and table names compare without case.
inline bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Defined in DatasetFilter.cpp.
std::shared_ptr<const FilterNode> parseFilter(const QString& expression, const Dataset& ds);
bool evalFilter(const FilterNode& node, Dataset& ds, bool caseInsensitive);

}  // namespace ov
