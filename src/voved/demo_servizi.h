#pragma once

#include "voved/demo_aree.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The service periods of the demo staff: what a service is made of before it becomes rows of the
// host's tables.
namespace voved::demo::servizi {

// The weekly hours of a subject in each class a teacher takes.
struct Ora {
  const char* materia;
  int ore;
};

// A teacher's post: school order, competition class, kind of post and activity, the hours of a
// full chair and how they are spread over classes.
struct Cattedra {
  const char* ordine;
  const char* classeConcorso;  // nullptr for religion
  const char* posto;
  const char* attivita;
  int ore;
  QList<Ora> perClasse;
  int peso;  // how often it is drawn
};

// What an employee does in every service: a chair for teachers, a profile for the others.
struct Profilo {
  const Cattedra* cattedra = nullptr;
  QString mansione;  // non-teaching staff
  QString livello;
  QString ordine;
  QString sede;  // mechanographic code of the employee's own seat at the institute
};

struct Servizio {
  QDate inizio;
  QDate fine;  // invalid while the service runs
  QString scuola;
  QString ordine;
  QString nomina;
  QString autorita;
  QString livello;
  QString ente;
  QString previdenza;
  QString tipoServizio;
  double ore = 0;
  double oreComplemento = 0;
  bool cattedraIntera = true;
  QStringList completamento;  // completion schools, sharing oreComplemento
  QString sostituito;
  QString motivo;
};

Profilo profilo(Casuale& x, const Dipendente& d, bool& direttoreAssegnato);
QList<Servizio> storia(Casuale& x, const Dipendente& d, const Profilo& p, int anno);

// The institute's own seats and the other schools of an order.
QString sedePropria(Casuale& x, const QString& ordine);
QString altraScuola(Casuale& x, const QString& ordine, const QString& diversaDa = {});

}  // namespace voved::demo::servizi
