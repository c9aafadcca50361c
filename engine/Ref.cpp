#include "engine/Ref.h"

namespace engine {

void Object::release() const
{
    if (--m_useCount > 0)
        return;
    // Weak references must not find a half-destroyed object, and a destructor may still hand out `this`.
    m_lifeToken.reset();
    m_useCount = 1;
    delete this;
}

std::weak_ptr<void> Object::lifeToken() const
{
    if (!m_lifeToken)
        m_lifeToken = std::make_shared<char>();
    return m_lifeToken;
}

} // namespace engine
