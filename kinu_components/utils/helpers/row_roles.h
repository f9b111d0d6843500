#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QVariant>

#include <array>
#include <cstddef>

namespace kinu {

// One role of a list model's rows: its number, the name QML reads it by and how a row gives it.
template <class Row> struct RowRole {
    int role;
    const char *name;
    QVariant (*read)(const Row &row);
};

// What QML reads of each row of a list model, in one table: the models' `rowCount`, `data`
// and `roleNames` are the same three lines over it.
template <class Row, std::size_t N> class RowRoles {
public:
    constexpr explicit RowRoles(std::array<RowRole<Row>, N> roles)
        : m_roles(roles) {}

    // A flat list: the rows at the top, none under a row.
    int rowCount(const QList<Row> &rows, const QModelIndex &parent) const {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }

    // The role of the row at `index`; nothing for a row outside the list or an unknown role.
    QVariant data(const QList<Row> &rows, const QModelIndex &index, int role) const {
        if (!index.isValid() || index.row() >= rows.size()) {
            return {};
        }
        for (const RowRole<Row> &entry : m_roles) {
            if (entry.role == role) {
                return entry.read(rows[index.row()]);
            }
        }
        return {};
    }

    QHash<int, QByteArray> roleNames() const {
        QHash<int, QByteArray> names;
        for (const RowRole<Row> &entry : m_roles) {
            names.insert(entry.role, entry.name);
        }
        return names;
    }

private:
    std::array<RowRole<Row>, N> m_roles;
};

} // namespace kinu
