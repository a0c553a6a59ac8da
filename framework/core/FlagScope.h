#pragma once
// TFlagScope: sets a flag for the life of a scope and gives it back its
// earlier value however the scope is left, errors included, so that scopes
// may nest.
namespace fw {

class TFlagScope {
public:
    explicit TFlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~TFlagScope() { flag_ = before_; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

} // namespace fw
