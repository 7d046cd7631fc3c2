#pragma once

#include <optional>
#include <stdexcept>
#include <string>

// An argument that must be given was missing (null).
class ArgumentNullException : public std::invalid_argument {
 public:
  explicit ArgumentNullException(std::string paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
        ParamName(std::move(paramName)) {}
  std::string ParamName;
};

// An argument was given but is not acceptable; Message is the reason alone.
class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(std::string message, std::string paramName)
      : std::invalid_argument(message + " (Parameter '" + paramName + "')"),
        Message(std::move(message)),
        ParamName(std::move(paramName)) {}
  std::string Message;
  std::string ParamName;
};

class SO_Utility {
 public:
  // `input` with its first character in upper case, the rest unchanged. An
  // absent input throws ArgumentNullException, an empty one ArgumentException,
  // both naming "input".
  static std::string FirstCharToUpper(const std::optional<std::string>& input);
};
