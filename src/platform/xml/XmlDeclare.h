#pragma once

// Declaration of element classes: one line per child, in the declared order of the children.
//
//   class TXMLDuty : public ov::xml::Node {
//       OV_XML_NODE();
//       OV_XML_TEXT(DutyCode);                     // QString Get_DutyCode(), Set_DutyCode(QString)
//       OV_XML_INTEGER(LineNo);                    // int Get_LineNo(), Set_LineNo(int)
//       OV_XML_NUMBER(BrutKG);                     // double Get_BrutKG(), Set_BrutKG(double)
//       OV_XML_ELEMENT(Item, TXMLLine_Item);       // TXMLLine_Item* Get_Item()
//       OV_XML_LIST(Duty, TXMLDuty);               // ov::xml::List<TXMLDuty>* Get_Duty(), field
//       FDuty OV_XML_LIST_ELEMENT(Kalemler, Kalem, TXMLKalem);  // wrapper element with Kalem items
//   };
//
// Each line also adds a row to the class's table (ov::xml::rowsOf<Class>()), which registers the
// classes of complex and repeated children for their element names. Classes may be declared in
// any order: a class named by a line only needs to be complete where its getter is called.
// See docs/xml.md.

#include "platform/xml/XmlList.h"
#include "platform/xml/XmlNode.h"

#define OV_XML_NODE()                                                     \
public:                                                                   \
    using ::ov::xml::Node::Node;                                          \
    std::span<const ::ov::xml::ChildRow> childRows() const override {     \
        return ::ov::xml::rowsOf<std::remove_cvref_t<decltype(*this)>>(); \
    }                                                                     \
    static constexpr int ov_rowBase = __COUNTER__

// Numbers the rows of a class from 0 in the order of the lines; ov_idx_<Name> is the row's index.
#define OV_XML_ROW_(Name, kind, make)                                                 \
    static constexpr int ov_idx_##Name = __COUNTER__ - ov_rowBase - 1;                \
    static constexpr ::ov::xml::ChildRow ov_row(::ov::xml::RowIndex<ov_idx_##Name>) { \
        return {#Name, kind, make};                                                   \
    }

#define OV_XML_TEXT(Name)                                  \
    OV_XML_ROW_(Name, ::ov::xml::ChildKind::Text, nullptr) \
    QString Get_##Name() {                                 \
        return childText(ov_idx_##Name, #Name);            \
    }                                                      \
    void Set_##Name(const QString& value) {                \
        setChildText(ov_idx_##Name, #Name, value);         \
    }                                                      \
    static_assert(true)

// A text child whose getter reads the node value: an empty one fails like an integer getter.
#define OV_XML_TEXT_BY_VALUE(Name)                                \
    OV_XML_ROW_(Name, ::ov::xml::ChildKind::TextByValue, nullptr) \
    QString Get_##Name() {                                        \
        return childValueText(ov_idx_##Name, #Name);              \
    }                                                             \
    void Set_##Name(const QString& value) {                       \
        setChildText(ov_idx_##Name, #Name, value);                \
    }                                                             \
    static_assert(true)

#define OV_XML_INTEGER(Name)                                  \
    OV_XML_ROW_(Name, ::ov::xml::ChildKind::Integer, nullptr) \
    int Get_##Name() {                                        \
        return childInteger(ov_idx_##Name, #Name);            \
    }                                                         \
    void Set_##Name(int value) {                              \
        setChildInteger(ov_idx_##Name, #Name, value);         \
    }                                                         \
    static_assert(true)

#define OV_XML_NUMBER(Name)                                  \
    OV_XML_ROW_(Name, ::ov::xml::ChildKind::Number, nullptr) \
    double Get_##Name() {                                    \
        return childNumber(ov_idx_##Name, #Name);            \
    }                                                        \
    void Set_##Name(double value) {                          \
        setChildNumber(ov_idx_##Name, #Name, value);         \
    }                                                        \
    static_assert(true)

#define OV_XML_ELEMENT(Name, Class)                                               \
    OV_XML_ROW_(Name, ::ov::xml::ChildKind::Element, &::ov::xml::makeNode<Class>) \
    template <class T_ = Class>                                                   \
    T_* Get_##Name() {                                                            \
        return childObject(ov_idx_##Name, #Name)->template as<T_>();              \
    }                                                                             \
    static_assert(true)

#define OV_XML_LIST(Name, Class)                                               \
    OV_XML_ROW_(Name, ::ov::xml::ChildKind::List, &::ov::xml::makeNode<Class>) \
private:                                                                       \
    ::ov::xml::List<Class> F##Name{this, #Name};                               \
                                                                               \
public:                                                                        \
    ::ov::xml::List<Class>* Get_##Name() {                                     \
        return &F##Name;                                                       \
    }                                                                          \
    static_assert(true)

// A list with a wrapper element `Name` whose items are its `ItemName` children.
#define OV_XML_LIST_ELEMENT(Name, ItemName, Class)                                                \
    using ov_ListElement_##Name = ::ov::xml::ListElement<Class, #ItemName>;                       \
    OV_XML_ROW_(Name, ::ov::xml::ChildKind::Element, &::ov::xml::makeNode<ov_ListElement_##Name>) \
    template <class T_ = ov_ListElement_##Name>                                                   \
    T_* Get_##Name() {                                                                            \
        return childObject(ov_idx_##Name, #Name)->template as<T_>();                              \
    }                                                                                             \
    static_assert(true)
