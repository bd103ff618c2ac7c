#pragma once

// The common root of the rule, scoring, client and utility objects: no data,
// and the virtual destructor is its only virtual operation, so every such
// object can be deleted through a root pointer.
class ObjectBase {
public:
    ObjectBase() = default;
    ObjectBase(const ObjectBase&) = default;
    ObjectBase& operator=(const ObjectBase&) = default;
    virtual ~ObjectBase() = default;
};
