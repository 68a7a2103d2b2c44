#pragma once

#include <QString>

namespace prints::students {

class QVALSTAL;

// The line builders of the student print. The record loop calls them for the current student of
// Alu, in area order and only for an area with fields chosen; each appends, for every code of its
// area in print order, the field's value laid out in the field's width and followed by the field
// separator Br. A field that fails is printed empty after its message, and the next one follows.
//
// The totals counters (Arrays.Contatori_Totali) they fill: 0 males, 1 females (any other sex, none
// included), 2 first enrolment, 3 repeating, 4 insured, 5 sports group, 6 canteen, 7 private
// candidates, and, with "Stampa totali" ticked, the disabilities 8 "CH", 9 "DH", 10 "EH".

// Personal data: counts the student's sex and, with "Stampa totali", his disability, then the fields.
void RigaDiStampa_da_Anagrafe(QVALSTAL& form, QString& Riga);

// Family members. With "Stampa tutti i Familiari" only codes 00 to 23 are printed, for the member in
// slot Nr_Tut; otherwise codes 00 to 23 read slot 0 (father) and 24 to 47 slot 1 (mother), and
// Nr_Tut is left at the last slot read. Closes Tut at the end.
void RigaDiStampa_da_Familiar(QVALSTAL& form, QString& Riga, int& Nr_Tut);

// Curriculum: opens Sit on the student's school situation of the chosen year and state, counts its
// flags and prints its fields; without one, "Curricolo non inserito" in 100 characters and one
// separator stand for the whole area.
void RigaDiStampa_da_Curricol(QVALSTAL& form, QString& Riga);

// Enrolment of the chosen year (any state): opens Isc and prints its fields; without one, "Iscrizione
// inesistente" in 100 characters and one separator. Isc is left to the next opening.
void RigaDiStampa_da_Iscrizio(QVALSTAL& form, QString& Riga);

// Miscellaneous data and free fields: reads the family table again and opens Sit as the curriculum
// does, for the free fields of the family and of the school situation.
void RigaDiStampa_Da_Varie_Al(QVALSTAL& form, QString& Riga);

// Opens Sit on the current student's school situation of the year in Anno_Sc1 and the state chosen.
void Apri_Situazione_Alunno(QVALSTAL& form);

}  // namespace prints::students
