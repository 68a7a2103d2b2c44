/*
 * Seeds one site with fixed schedule modules and fixed justification codes held in constant
 * tables. For each entry the public function first looks for the stored row and writes the entry
 * when none is found, so repeated calls add nothing twice. Modules are looked up and stored under
 * the site, while the codes carry no site and are shared by the sites seeded later. Times pass
 * through the area's own text-to-value conversion, so what is written here reads back like times
 * typed by a person.
 */
#include "attendance/moduli_standard.h"

#include "attendance/giustificativi.h"
#include "attendance/moduli_orari.h"
#include "attendance/ora_del_giorno.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "shell/messaggi.h"

#include <array>

namespace attendance {

namespace {

// The coded part is 14 characters long and follows a description padded to 36, which makes the 50
// of the stored header.
struct Modulo_Standard {
  int id;
  const char* descrizione;
  const char* codifica;
  // Per weekday 1 (Sunday) to 7: entry, exit, second entry, second exit; "" no time.
  std::array<std::array<const char*, 4>, 7> giorni;
};

constexpr std::array<const char*, 4> Riposo{"", "", "", ""};
constexpr std::array<const char*, 4> Mattina{"08:00:00.000", "14:00:00.000", "", ""};
constexpr std::array<const char*, 4> Rientro{"08:00:00.000", "14:00:00.000", "15:00:00.000", "18:00:00.000"};

// The codes repeat what the times say and nothing here recomputes them, so change both together.
// The second module has five mornings of 360 minutes and two afternoons of 180: 1800 + 360 = 2160,
// its last four digits. The seven letters before them run from Sunday, with "n" on the Riposo
// days.
const Modulo_Standard Moduli[] = {
    {1, "Servizio 36 h su 6 gg.", "001nssssss2160", {Riposo, Mattina, Mattina, Mattina, Mattina, Mattina, Mattina}},
    {2, "Servizio 36 h su 5 gg.", "001nsssssn2160", {Riposo, Rientro, Mattina, Mattina, Mattina, Rientro, Riposo}},
};

// Some members go to columns with other names: tastiera to fi_assb_int, nota to fs_assb_tp_cum,
// tipo to fs_assb_tp_riga.
struct Codice_Standard {
  const char* id;
  const char* descrizione;
  int tastiera;
  const char* nota;
  const char* recupero;
  const char* tipo;
};

const Codice_Standard Codici[] = {
    {"1", "Permesso Personale", 1, "1", "1", "P"},
    {"2", "Serv. Banca-Posta ", 2, "1", "0", "P"},
    {"3", "Servizi Vari      ", 3, "1", "0", "P"},
    {"4", "Permessi Legge 104", 4, "0", "0", "L"},
    {"5", "Assemblea Sindacal", 5, "1", "0", "A"},
    {"6", "Agg.to in Servizio", 6, "1", "0", "P"},
    {"7", "Sciopero Orario   ", 7, "1", "0", "S"},
    {"8", "Pausa Pasto       ", 8, "0", "1", "P"},
    {"SIDL", "Saldo Iniziale Debiti  di Lavoro", 0, "0", "1", "P"},
    {"SICL", "Saldo Iniziale Crediti di Lavoro", 0, "0", "0", "T"},
    {"OSP", "Ore Straordinario Pagate", 0, "0", "1", "P"},
};

QVariant ora(const char* testo) {
  return Valore_Ora_O_Mezzanotte(QString::fromLatin1(testo));
}

void scriviModulo(platform::Ambiente& ambiente, const QString& sede, const Modulo_Standard& m) {
  platform::db::Connessione& db = ambiente.connessione();
  // Header and days must land together: the caller tests the header alone, so a header left
  // without its days would make later runs skip the module.
  platform::db::TransactionScope transazione(db);
  // leftJustified pads but does not cut; a description over 36 characters would push the code out
  // of its place.
  db.execute(QStringLiteral("INSERT INTO tb_peo_orariom (fs_orariom_sc, fi_orariom_id, fs_orariom_desc) VALUES (?, ?, ?)"),
             {sede, m.id, QString::fromLatin1(m.descrizione).leftJustified(36) + QString::fromLatin1(m.codifica)});
  for (int d = 1; d <= 7; ++d) {
    const std::array<const char*, 4>& t = m.giorni[static_cast<size_t>(d - 1)];
    db.execute(QStringLiteral("INSERT INTO tb_peo_orario (fs_orario_sc, fi_orario_id, fi_orario_day, ft_orario_e, "
                              "ft_orario_u, ft_orario_er, ft_orario_ur) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {sede, m.id, d, ora(t[0]), ora(t[1]), ora(t[2]), ora(t[3])});
  }
  transazione.commit();
}

// A single insert, so no transaction is opened here.
void scriviCodice(platform::Ambiente& ambiente, const Codice_Standard& k) {
  ambiente.connessione().execute(
      QStringLiteral("INSERT INTO tb_peo_assb (fs_assb_doc_ata, fs_assb_os, fs_assb_id, fs_assb_desc, ft_assb_max, "
                     "fs_assb_tp_int, fi_assb_int, fs_assb_tp_cum, fi_assb_cumul, fs_assb_recupero, fi_assb_mesi_rec, "
                     "fs_assb_tp_riga, fs_assb_sti) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {Ata_Giustificativi, Ord_S_Giustificativi, QString::fromLatin1(k.id), QString::fromLatin1(k.descrizione),
       Valore_Mezzanotte(), QStringLiteral("0"), k.tastiera, QString::fromLatin1(k.nota), 0,
       QString::fromLatin1(k.recupero), 0, QString::fromLatin1(k.tipo), QStringLiteral("")});
}

}  // namespace

bool Verifica_Tab_Orario(platform::Ambiente& ambiente, const QString& sede) {
  try {
    for (const Modulo_Standard& m : Moduli)
      if (!Leggi_Testata_Modulo(ambiente, sede, m.id).trovata) scriviModulo(ambiente, sede, m);
    for (const Codice_Standard& k : Codici)
      if (!Leggi_Riga_Giustificativo(ambiente, QString::fromLatin1(k.id)).trovata) scriviCodice(ambiente, k);
    return true;
  } catch (const std::exception& e) {
    // One failure ends both loops. Entries already written are found by the next call, which goes
    // on with the missing ones.
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Verifica_Tab_Orario"), e);
    return false;
  }
}

}  // namespace attendance
