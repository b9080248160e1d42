#pragma once

#include <wx/object.h>

#include <vector>

class Observable;

// A view of a model. It removes itself from its observable in its own destructor.
class Observer
{
public:
    virtual ~Observer() = default;
    // Called synchronously from NotifyObservers; source tells several watched models apart.
    virtual void Notify(const Observable* source) = 0;
};

// A model that tells its views of changes, synchronously and in registration order. It does not own
// its observers and must outlive them.
class Observable : public wxObject
{
public:
    // No duplicate check: an observer added twice is notified twice.
    void AddObserver(Observer* observer);
    // Removes the first registration of observer; an observer that is not registered is ignored.
    void RemoveObserver(Observer* observer);
    // An observer added during the notification is notified in the same pass.
    void NotifyObservers();

private:
    std::vector<Observer*> m_observers;
};
