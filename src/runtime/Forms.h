#pragma once

#include "Accessibility.h"

#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

class Form;
class Program;

// The registry of windows. Every window is a single named instance: touching it loads it (construct,
// build the controls, run its load event once); unloading forgets it, and the next touch starts afresh.
class Forms {
public:
    explicit Forms(Program& program);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Loads the window when it is not loaded. The window is registered before its load event runs, so
    // code inside the load that touches the window again finds the same instance.
    template <class T> T& get() {
        const std::type_index key(typeid(T));
        if (Form* f = find(key))
            return *static_cast<T*>(f);
        T* created = nullptr;
        {
            // The window is made hidden: a screen reader reads its controls as it shows, not every caption,
            // name and text as it is set.
            const accessibility::Untold untold;
            created = new T(m_program);
        }
        registerLoaded(key, created);
        runLoad(created);
        return *created;
    }
    template <class T> bool isLoaded() const { return find(std::type_index(typeid(T))) != nullptr; }
    template <class T> void show() { showForm(get<T>()); }
    template <class T> void hide() { hideForm(get<T>()); }
    template <class T> void unload() {
        if (Form* f = find(std::type_index(typeid(T))))
            unload(f);
    }

    void showForm(Form& f);
    void hideForm(Form& f);
    // Hides the window and forgets it; the object goes once control is back in the event loop, so a
    // window may unload itself from inside its own handler.
    void unload(Form* f);

    // Ends the program at once, whatever is loaded.
    void end();
    bool hasEnded() const { return m_ended; }
    // What ending means: quitting the event loop in the program, recording it in tests.
    void setEndAction(std::function<void()> action) { m_endAction = std::move(action); }

    // Every handler the toolkit delivers runs through here, so the end rule is checked once the
    // outermost handler has returned.
    void runHandler(const std::function<void()>& handler);
    // A window's close box: the window's own close handling, then the close-box rule.
    void runCloseBox(Form& f, const std::function<void()>& handler);

    Program& program() { return m_program; }
    std::vector<Form*> loaded() const;
    int loadedCount() const { return int(m_loaded.size()); }
    bool anyVisible() const;
    Form* findByName(const QString& name) const;
    // How often a window has been loaded in this run (its load event run).
    int loadCount(const QString& name) const { return m_loadCounts.value(name); }

private:
    Form* find(const std::type_index& key) const;
    void registerLoaded(const std::type_index& key, Form* f);
    void runLoad(Form* f);
    void afterHandler();

    Program& m_program;
    std::vector<std::pair<std::type_index, Form*>> m_loaded; // in load order
    std::function<void()> m_endAction;
    QHash<QString, int> m_loadCounts;
    int m_depth = 0;
    bool m_ended = false;
};
