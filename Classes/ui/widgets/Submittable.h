#pragma once

#include <string>

/// An input widget that, once marked, adds its content to the requests of its window's submit buttons.
class Submittable {
public:
    bool IsSubmit() const { return m_submit; }
    void SetSubmit(bool marked) { m_submit = marked; }
    /// In GBK.
    virtual std::string GetSubmitContent() const = 0;

protected:
    ~Submittable() = default;

private:
    bool m_submit = false;
};
