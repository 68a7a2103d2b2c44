/*
 * Builds list rows with Componi, sorts them in place with Ordina_Lista and reads them back with
 * Leggi, so a row damaged by the sort would show as well as a row out of place. The comparison
 * uses just the number and the name, written as "3:Abate"; the code and the amount are the same in
 * every row.
 */
#include "payroll/central/pagine_cu.h"
#include "payroll/central/riga_lista_cu.h"

#include <gtest/gtest.h>

namespace {

namespace cu = payroll::cedolino_unico;
namespace R = cu::Riga_Lista_CU;

QString linea(const QString& numero, const QString& nome) {
  R::Valori v;
  v.numero = numero;
  v.nome = nome;
  v.codice = QStringLiteral("0001");
  v.importo = QStringLiteral("1");
  return R::Componi(v);
}

QStringList nomi(const QStringList& righe) {
  QStringList n;
  for (const QString& r : righe) n << R::Leggi(r).numero + QLatin1Char(':') + R::Leggi(r).nome;
  return n;
}

TEST(OrdinaLista, PerNomeECodiceDiCarattere) {
  struct Caso {
    const char* nome;
    QStringList righe;
    QStringList attese;
  };
  // Order follows character codes: Z (90) comes before a (97), and Dip. precedes Ferri since D
  // comes before F.
  const Caso casi[] = {
      {"tre nomi", {linea("1", "Rossi"), linea("2", "BIANCHI"), linea("3", "Abate")},
       {"3:Abate", "2:BIANCHI", "1:Rossi"}},
      {"maiuscole prima delle minuscole", {linea("1", "abate"), linea("2", "Zeta")}, {"2:Zeta", "1:abate"}},
      // Equal names: the exchanges with the others decide their order (1 and 3 end reversed).
      {"nomi uguali", {linea("1", "Rossi"), linea("3", "Rossi"), linea("2", "Abate")},
       {"2:Abate", "3:Rossi", "1:Rossi"}},
      {"il non codificato per il suo nome", {linea("1", "Ferri"), linea("2", R::Nome_Non_Codificato)},
       {"2:Dip. non codificato", "1:Ferri"}},
      {"una riga", {linea("1", "Rossi")}, {"1:Rossi"}},
      {"nessuna", {}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QStringList righe = c.righe;
    cu::Ordina_Lista(righe);
    EXPECT_EQ(nomi(righe), c.attese);
  }
}

}  // namespace
