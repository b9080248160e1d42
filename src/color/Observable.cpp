#include "color/Observable.h"

#include <algorithm>

void Observable::AddObserver(Observer* observer)
{
    m_observers.push_back(observer);
}

void Observable::RemoveObserver(Observer* observer)
{
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    if (it != m_observers.end())
        m_observers.erase(it);
}

void Observable::NotifyObservers()
{
    // Indexing, not iterators: the list may grow while observers run.
    for (size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i]->Notify(this);
}
