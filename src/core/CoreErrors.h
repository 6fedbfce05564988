// The errors the core types raise on purpose; everything else reaches callers as results.
#pragma once

#include <stdexcept>
#include <string>

// A big-number division by zero.
class DivideByZeroError : public std::logic_error {
public:
    DivideByZeroError() : std::logic_error("Attempted to divide by zero.") {}
};

// A big-number operation outside its domain (a negative power, a square root past its bound).
class BigNumberError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An argument outside the range an operation accepts (a negative decimal count).
class ArgumentOutOfRangeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A key that must be unique appeared twice while building an index.
class DuplicateKeyError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An event dispatched with other argument types than a handler registered under its name takes.
class EventHandlerMismatchError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
