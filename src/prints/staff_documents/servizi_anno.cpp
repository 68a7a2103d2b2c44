/*
 * Picks the service periods that count for a school year and turns each into a fixed-width line of
 * six ten-character columns.
 */
#include "prints/staff_documents/servizi_anno.h"

#include <QDate>

namespace prints::staff_documents {

namespace {

QString dieci(const QString& s) {
  // The final true also cuts longer text, so later columns never shift.
  return s.leftJustified(10, QLatin1Char(' '), true);
}

QString codice(const QVariant& v) {
  return dieci(v.isNull() ? QString() : v.toString());
}

QString testoDataServizio(const QVariant& v) {
  return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QString Riga_Servizio(const Periodo_Servizio& s) {
  const QString prog = s.prog.isNull() ? QString() : s.prog.toString();
  // Ten zeros mark a missing number or an open end; other nulls become blanks.
  const QString zeri(10, QLatin1Char('0'));
  return (prog.isEmpty() ? zeri : dieci(prog)) + codice(s.sede) + dieci(testoDataServizio(s.inizio)) +
         (s.fine.isNull() ? zeri : dieci(testoDataServizio(s.fine))) + codice(s.qualifica) + codice(s.nomina);
}

bool Conta_Per_Anno(const Periodo_Servizio& s, const QString& anno1, const QString& anno2) {
  const QString primo = s.anno1.isNull() ? QString() : s.anno1.toString();
  if (!s.anno1.isNull() && primo == anno1) return true;
  // Text comparison, sound for four-digit years: an open period from 2021 counts for 2023.
  if (s.fine.isNull()) return !s.anno1.isNull() && primo < anno1;
  const QString fine = s.fine.toDate().toString(QStringLiteral("yyyyMMdd"));
  // For 2023/2024 the end must lie between 20230901 and 20240831, both included.
  return fine >= anno1 + QStringLiteral("0901") && fine <= anno2 + QStringLiteral("0831");
}

QStringList Servizi_Anno(const std::vector<Periodo_Servizio>& periodi, const QString& anno1, const QString& anno2) {
  QStringList righe;
  for (const Periodo_Servizio& p : periodi) {
    // Only accepted periods use up the limit; input order decides which stay.
    if (righe.size() == Massimo_Righe_Elenco) break;
    if (Conta_Per_Anno(p, anno1, anno2)) righe.append(Riga_Servizio(p));
  }
  return righe;
}

}  // namespace prints::staff_documents
