#pragma once
// The same steps as the framework's benchmark, done the Qt way: a
// QSqlTableModel on the table and a QDataWidgetMapper with 12 line edits.
namespace bench {
void RegisterQtBenchmarks();
}
