#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace platform {
class Ambiente;
}

// What the employee-schedules window reads and writes: the schedule modules assigned to each
// employee at a site (tb_peo_dipor), the badges of the staff (fs_dip_cod_st of tb_cnl_dip), and the
// descriptions of modules and schools. Every value is bound; a failure throws platform::Errore.
namespace attendance::orari {

// The heading of the list of an employee's assignments, and one line of it (63 characters): the
// module right-aligned in 4, "|", its description cut or padded to 30, "|", start and end
// "dd/mm/yyyy" (10 blanks when empty), "|", the row number right-aligned in 5.
inline const QString Intestazione_Orari =
    QStringLiteral("|Cod|Descrizione Orario            |Inizio Val|Fine Val. |N.Rec");
QString Riga_Orario(int modulo, const QString& descrizione, const QString& inizio, const QString& fine,
                    int progressivo);

// The description of a module of the site: `ok` 1 when there is none (the description untouched).
// A module number 0 reads module 1 and sets `id` to 1.
void Leggi_Id_Modulo_Orario(platform::Ambiente& ambiente, const QString& sede, int& id, int& ok,
                            QString& descrizione);

// One assignment of an employee at a site.
struct Assegnazione {
  int modulo = 0;
  int progressivo = 0;
  QVariant inizio;  // Null when not set
  QVariant fine;    // Null for an open period
};
// The employee's assignments at the site, by row number.
std::vector<Assegnazione> Leggi_Assegnazioni(platform::Ambiente& ambiente, const QString& dipendente,
                                             const QString& sede);

// The employee who holds a badge (exact text), with "surname name".
struct Titolare_Badge {
  QString codice;
  QString nome;
};
std::optional<Titolare_Badge> Leggi_Id_Badge_su_tb_cnl_dip(platform::Ambiente& ambiente, const QString& badge);

// Gives the employee the badge (an empty badge clears it) unless another employee holds it: the
// test and the update are one statement, so two workstations cannot give one badge twice. Gives the
// holder when refused, nothing when stored.
std::optional<Titolare_Badge> Scrivi_Badge(platform::Ambiente& ambiente, const QString& dipendente,
                                           const QString& badge);

// Adds an assignment, numbered as the greatest row number of the employee at the site in the
// table plus one; a duplicate key (another workstation numbered meanwhile) numbers again once.
// Gives the row number. Run it inside the caller's transaction.
int Inserisci_Assegnazione(platform::Ambiente& ambiente, const QString& dipendente, const QString& sede,
                           int modulo, const QVariant& inizio, const QVariant& fine);
// Rewrites the dates of an assignment (a Null end opens the period again); gives the rows changed,
// 0 when it is no longer there.
int Aggiorna_Assegnazione(platform::Ambiente& ambiente, const QString& dipendente, const QString& sede,
                          int modulo, int progressivo, const QVariant& inizio, const QVariant& fine);
// Deletes an assignment; gives the rows deleted.
int Cancella_Assegnazione(platform::Ambiente& ambiente, const QString& dipendente, const QString& sede,
                          int modulo, int progressivo);

// The description of a school of tb_usr_user: "tipo - nome - " + `descrizione` + " - Cod.Mec.:" +
// the mechanographic code. `non_trovata` 1 (and the description untouched) when there is none.
void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& codice, int& non_trovata,
                              QString& descrizione);

}  // namespace attendance::orari
