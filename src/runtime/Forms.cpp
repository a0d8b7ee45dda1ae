#include "Forms.h"

#include "Form.h"

#include <QCoreApplication>
#include <QGuiApplication>

Forms::Forms(Program& program) : m_program(program) {
    m_endAction = [] { QCoreApplication::exit(0); };
}

Forms::~Forms() {
    for (auto& [key, f] : m_loaded)
        delete f;
}

Form* Forms::find(const std::type_index& key) const {
    for (const auto& [k, f] : m_loaded)
        if (k == key)
            return f;
    return nullptr;
}

void Forms::registerLoaded(const std::type_index& key, Form* f) { m_loaded.emplace_back(key, f); }

void Forms::runLoad(Form* f) {
    ++m_loadCounts[f->objectName()];
    // The load event belongs to whatever touched the window: what it runs (an option's Click set in
    // code) is checked against the end rule with that, not on its own while the window is still hidden.
    ++m_depth;
    f->runLoadEvent();
    --m_depth;
}

void Forms::showForm(Form& f) {
    f.show();
    // Windows without a window system (the offscreen platform of the tests) have no stacking order.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        f.raise();
    f.activateWindow();
}

void Forms::hideForm(Form& f) { f.hide(); }

void Forms::unload(Form* f) {
    for (auto it = m_loaded.begin(); it != m_loaded.end(); ++it) {
        if (it->second == f) {
            m_loaded.erase(it);
            f->markUnloaded();
            f->hide();
            f->deleteLater();
            return;
        }
    }
}

void Forms::end() {
    if (m_ended)
        return;
    m_ended = true;
    while (!m_loaded.empty())
        unload(m_loaded.back().second);
    if (m_endAction)
        m_endAction();
}

void Forms::runHandler(const std::function<void()>& handler) {
    if (m_ended)
        return;
    ++m_depth;
    handler();
    --m_depth;
    afterHandler();
}

void Forms::runCloseBox(Form& f, const std::function<void()>& handler) {
    if (m_ended)
        return;
    ++m_depth;
    if (handler)
        handler();
    else
        unload(&f);
    --m_depth;
    afterHandler();
}

void Forms::afterHandler() {
    if (m_depth > 0 || m_ended)
        return;
    // No window loaded: nothing is left to come back to. Hidden windows alone, whether a close box or
    // a handler left them so, would leave the candidate with a running program and no way back, so
    // that ends it too. Inside a handler (a message box open, loaders shown and hidden) nothing ends.
    if (m_loaded.empty() || !anyVisible())
        end();
}

std::vector<Form*> Forms::loaded() const {
    std::vector<Form*> out;
    for (const auto& [k, f] : m_loaded)
        out.push_back(f);
    return out;
}

bool Forms::anyVisible() const {
    for (const auto& [k, f] : m_loaded)
        if (f->isVisible())
            return true;
    return false;
}

Form* Forms::findByName(const QString& name) const {
    for (const auto& [k, f] : m_loaded)
        if (f->objectName() == name)
            return f;
    return nullptr;
}
