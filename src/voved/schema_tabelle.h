#pragma once

#include "voved/schema.h"

// One function per area of the host adds that area's tables; schema.cpp calls them all.
namespace voved::schema {

void aggiungiTabelleUtenti(QList<Tabella>& tabelle);        // tb_usr_*: schools, municipalities, holidays
void aggiungiTabellePersonale(QList<Tabella>& tabelle);     // tb_cnl_*, tb_per_*: staff, services, absences
void aggiungiTabelleAlunni(QList<Tabella>& tabelle);        // tb_alu_*: students, families, curricula
void aggiungiTabelleCodiciAlunni(QList<Tabella>& tabelle);  // code tables of the student prints
void aggiungiTabellePresenze(QList<Tabella>& tabelle);      // tb_peo_*: attendance
void aggiungiTabelleBilancio(QList<Tabella>& tabelle);      // tb_cnt_*: budget
void aggiungiTabelleMagazzino(QList<Tabella>& tabelle);     // tb_mag_*: warehouse, creditors and debtors
void aggiungiTabelleLibri(QList<Tabella>& tabelle);         // tb_bib_*, tb_lts_*: library and textbooks
void aggiungiTabelleStipendi(QList<Tabella>& tabelle);      // tb_sti_*: payroll
void aggiungiTabelleGraduatorie(QList<Tabella>& tabelle);   // tb_gra_*: posts and profiles
void aggiungiTabelleDenunce(QList<Tabella>& tabelle);       // tb_sti_*: what the monthly returns read
void aggiungiTabelleCedolino(QList<Tabella>& tabelle);      // tb_sti_cu_*_brondal: central payroll

}  // namespace voved::schema
