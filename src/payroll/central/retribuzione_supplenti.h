#pragma once

#include "payroll/central/parametri_cu.h"

#include <QString>
#include <QVariant>

#include <array>

namespace platform {
class Ambiente;
}

namespace payroll::cedolino_unico {

// What the pay of a supply teacher's month rests on, as the list window holds it for one
// computation: the salary parameters, the list's year and month (the family allowance is taken for
// the list's month), the year recount of the holidays, and the day tables of the month in hand.
struct Contesto_Stipendi {
  explicit Contesto_Stipendi(platform::Ambiente& a) : ambiente(a) {}
  platform::Ambiente& ambiente;
  Parametri_Stipendi parametri;
  QString anno_lista;  // four digits
  QString mese_lista;  // one or two digits
  bool ricalcola_ferie = false;
  // The pay percentage of days 1 to 31 of the month (100 full pay; element 0 unused) and, for
  // each day, "1" when it lies in an absence counted as holiday taken.
  std::array<double, 32> Perc_Retr_Giorno{};
  QString Giorni_Ferie_Mese = QString(31, QLatin1Char('0'));
};

// One pay period as the gross-pay computation takes it.
struct Periodo_Servizio {
  QString dipendente;
  QString inizio;  // yyyymmdd
  QString fine;    // yyyymmdd, the same month
  int correzione_giorni = 0;
  QString ordine_scuola;
  QString qualifica;
  QString ore_contratto;  // weekly hours as a number in text
  QString cattedra;       // "1" full chair
};

// The gross pay of a period, unrounded.
struct Retribuzione_Periodo {
  double stipendio = 0;
  double iis = 0;
  double ivc = 0;
  double tredicesima = 0;
  double assegno_familiare = 0;
  double ferie = 0;
  int giorni_pagati = 0;
  int giorni_ridotti = 0;
  double ore = 0;
  double giorni_ferie = 0;
  // The qualification gives no reference hours (blank): nothing was computed.
  bool senza_ore_riferimento = false;
};

// The gross pay of one period. Reads the day tables of `c` for the period's month; a period
// whose qualification is blank has no reference hours and is not computed.
Retribuzione_Periodo Calcola_Retrib_Lorda_del_Periodo(Contesto_Stipendi& c, const Periodo_Servizio& p);

// The weekly reference hours of a qualification: "K4" 25 in school order "AA", 24 otherwise;
// "K5", "K6", "K7" 18; any other code 36; a blank one leaves `ore` as it is.
void Legge_Ore_Rif_Qual(const QString& qualifica, const QString& ordine_scuola, double& ore);

// The monthly special supplementary allowance of the level for the year: that of the latest
// year not after it, 0 when none.
double Leggi_IIS(platform::Ambiente& ambiente, const QString& anno, const QString& qualifica);

// The monthly salary of the level at the last contract date (at the month when none is set) and,
// without an IVC date, its monthly increase up to the month; 0 when none.
void Leggi_Stipendio(platform::Ambiente& ambiente, const Parametri_Stipendi& parametri, const QString& anno,
                     int mese, const QString& qualifica, double& stipendio, double& aumento);

// The monthly contract-vacancy allowance of the level for that year and month; 0 when none.
double Leggi_IVC(platform::Ambiente& ambiente, const QString& anno, const QString& mese, const QString& qualifica);

// The household of the employee's newest family declaration dated from 1 January of the year
// before the list's to 31 December of the list's, and not after the first day of the list's month.
struct Nucleo_Familiare {
  int nucleo = 0;      // N
  int figli = 0;       // F
  int maggiorenni = 0; // M
  int altri = 0;       // A
  int inabili = 0;     // I
  double reddito = 0;
};
Nucleo_Familiare Leggi_Familiari_x_Anf(platform::Ambiente& ambiente, const QString& dipendente,
                                       const QString& anno, const QString& mese);

// The allowance table of a household; empty when none applies.
QString Tabella_Assegni_Familiari(const Nucleo_Familiare& n);

// The monthly family allowance of the table for the year, month, household size and income;
// 0 when no band holds.
double Leggi_Assegni_Mamiliari(platform::Ambiente& ambiente, const QString& tabella, const QString& anno,
                               const QString& mese, int nucleo, double reddito);

// A date column as eight digits year first; empty for Null or what is not a date.
QString Data_Otto_Cifre_CU(const QVariant& valore);
// The days of a month (28 to 31); 30 when the month is not one.
int Giorni_Del_Mese_CU(int anno, int mese);

}  // namespace payroll::cedolino_unico
