/*
 * Derives the open flags and gaps from a list of panel values and one optional open value, so no
 * panel stores its own state. Adding, replacing or destroying panels leads to readPanelValues,
 * which rebuilds the values and signals them together with the open states. A header tap changes
 * the open value alone. That value outlives a change of panels, so a panel arriving with it is
 * open at once.
 */
#include "common_widgets/expansion_panel_list_state.h"

namespace kinu {

QQmlListProperty<QObject> KinuExpansionPanelListState::panels() {
    return {this, &m_panels, &appendPanel, &panelCount, &panelAt, &clearPanels};
}

void KinuExpansionPanelListState::appendPanel(QQmlListProperty<QObject> *list, QObject *panel) {
    auto *self = static_cast<KinuExpansionPanelListState *>(list->object);
    self->m_panels.push_back(panel);
    self->watch(panel);
    self->readPanelValues();
}

qsizetype KinuExpansionPanelListState::panelCount(QQmlListProperty<QObject> *list) {
    return static_cast<KinuExpansionPanelListState *>(list->object)->m_panels.size();
}

QObject *KinuExpansionPanelListState::panelAt(QQmlListProperty<QObject> *list, qsizetype index) {
    return static_cast<KinuExpansionPanelListState *>(list->object)->m_panels.value(index);
}

void KinuExpansionPanelListState::clearPanels(QQmlListProperty<QObject> *list) {
    // Clearing goes through setPanels so that the old panels are disconnected as well.
    static_cast<KinuExpansionPanelListState *>(list->object)->setPanels({});
}

void KinuExpansionPanelListState::setPanels(const QList<QObject *> &panels) {
    for (QObject *panel : std::as_const(m_panels)) {
        if (panel != nullptr) {
            disconnect(panel, nullptr, this, nullptr);
        }
    }
    m_panels.clear();
    for (QObject *panel : panels) {
        m_panels.push_back(panel);
        watch(panel);
    }
    readPanelValues();
}

void KinuExpansionPanelListState::watch(QObject *panel) {
    if (panel == nullptr) {
        return;
    }
    // Panels are plain objects, so the signal is looked up by name; a panel without it is read
    // again only when something else causes a reading.
    if (panel->metaObject()->indexOfSignal("valueChanged()") >= 0) {
        connect(panel, SIGNAL(valueChanged()), this, SLOT(readPanelValues()));
    }
    connect(panel, &QObject::destroyed, this, [this](QObject *gone) {
        // The pointer must leave the list before the values are read, because the reading calls
        // into every panel left in it.
        m_panels.removeAll(gone);
        readPanelValues();
    });
}

void KinuExpansionPanelListState::readPanelValues() {
    QStringList values;
    for (QObject *panel : std::as_const(m_panels)) {
        // A null panel keeps its place with an empty value, so indexes into the values and the
        // panels agree.
        values.push_back(panel != nullptr ? panel->property("value").toString() : QString());
    }
    setValues(values);
}

void KinuExpansionPanelListState::setValues(const QStringList &values) {
    m_values = values;
    emit valuesChanged();
    emit openChanged();
}

bool KinuExpansionPanelListState::isOpen(int index) const {
    return m_openValue.has_value() && index >= 0 && index < m_values.size() &&
           m_values[index] == *m_openValue;
}

QList<bool> KinuExpansionPanelListState::openStates() const {
    QList<bool> states;
    for (int i = 0; i < m_values.size(); ++i) {
        states.push_back(isOpen(i));
    }
    return states;
}

QList<int> KinuExpansionPanelListState::gapsBefore() const {
    QList<int> gaps;
    for (int i = 0; i < m_values.size(); ++i) {
        // With three different values and the middle one open, the gaps before are 0, 16, 0 and
        // the gaps after are the same.
        gaps.push_back(isOpen(i) && i > 0 && !isOpen(i - 1) ? kGap : 0);
    }
    return gaps;
}

QList<int> KinuExpansionPanelListState::gapsAfter() const {
    QList<int> gaps;
    for (int i = 0; i < m_values.size(); ++i) {
        gaps.push_back(isOpen(i) && i + 1 < m_values.size() ? kGap : 0);
    }
    return gaps;
}

void KinuExpansionPanelListState::tapHeader(int index) {
    if (index < 0 || index >= m_values.size()) {
        return;
    }
    // Taken before the open value changes, because both the branch and the last signal need the
    // old state.
    const bool wasOpen = isOpen(index);
    for (int i = 0; i < m_values.size(); ++i) {
        if (i != index && isOpen(i)) {
            emit expansionChanged(i, false);
        }
    }
    if (wasOpen) {
        m_openValue.reset();
    } else {
        m_openValue = m_values[index];
    }
    emit openChanged();
    emit expansionChanged(index, !wasOpen);
}

} // namespace kinu
