#pragma once

// A budget window played by the tests: the panel texts it was given, the picked orders, the order
// made current; and the codes 1 to 99 over it with scripted free values.

#include "platform/db/connessione.h"
#include "prints/budget_documents/campi_documento.h"
#include "prints/budget_documents/risolutore_bilancio.h"

#include <QStringList>

#include <map>
#include <ostream>

// Texts shown as text when a test fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace prova_documenti {

using namespace prints::budget_documents;

class FinestraProva : public Finestra_Documenti, public Ordini_Documento {
 public:
  // Finestra_Documenti
  void Pannello(const QString& testo) override { pannello << testo; }
  QStringList Ordini_Scelti() const override { return ordini; }
  void Leggi_Mandati(const QString& numero) override {
    letti << numero;
    if (leggi) leggi(numero);
  }
  // Ordini_Documento
  const platform::db::Recordset* Mandato() const override { return &mandato; }
  QString Creditore(int campo) override { return creditore.value(campo); }
  QString Colonna(int colonna, int& tipo) override {
    const auto c = colonne.find(colonna);
    if (c == colonne.end()) return {};
    tipo = c->second.second;
    return c->second.first;
  }

  QStringList pannello;
  QStringList ordini;
  QStringList letti;
  std::function<void(const QString&)> leggi;
  platform::db::Recordset mandato;
  QStringList creditore;
  std::map<int, std::pair<QString, int>> colonne;
};

}  // namespace prova_documenti
