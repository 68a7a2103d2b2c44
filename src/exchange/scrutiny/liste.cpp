/*
 * Builds the pick lists of the two evaluation windows from the institute's tables and answers the
 * single lookups behind them. The two class lists share one template and differ in the course text
 * they pass in and in the entry they select, while the fraction lookups share one column list and
 * one row reader. A failed read is shown at the place where it happens and never leaves these
 * functions as a standard exception, so a list may come back partly filled. For that reason the
 * two lists that announce "none found" first check that the read went through.
 */
#include "exchange/scrutiny/liste.h"

#include "exchange/scuole.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace exchange::scrutiny {

namespace {

QString voceScuolaValutazioni(const QString& id, const QString& tipo, const QString& nome) {
  return id + QStringLiteral(" - ") + tipo + QStringLiteral(" - ") + nome;
}

QString testoNoClassiValutazioni(const QString& scuola, const QString& anno, const QString& anno2) {
  return QStringLiteral("Per l'anno scolastico ") + anno + QStringLiteral("/") + anno2 +
         QStringLiteral(" non esistono classi associate alla Scuola ") + scuola;
}

// The classes of the school and year; `parteCorso` gives the course part of an entry.
template <typename ParteCorso>
Elenco_Classi classiValutazioni(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                                const QString& anno2, const QString& nomeSub, ParteCorso parteCorso) {
  // parteCorso is called once for each class kept, while the class recordset is still open, so
  // whatever it reads runs inside this loop. An exception it lets out would end the list at that
  // class.
  Elenco_Classi elenco;
  bool letta = true;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_classi_id, fs_classi_sc_id, fs_classi_as, fi_classi_a_cso, fs_classi_Sez, "
                       "fs_classi_cso_id FROM tb_alu_classi WHERE fs_classi_as = ? AND fs_classi_sc_id = ? "
                       "ORDER BY fi_classi_a_cso"),
        {anno, scuola});
    for (; !rs.eof(); rs.moveNext()) {
      // The school and year are compared again as exact text, so a row that the database matched
      // more loosely, for instance by ignoring case, stays out of the list.
      if (rs.text(QStringLiteral("fs_classi_sc_id")) != scuola || rs.text(QStringLiteral("fs_classi_as")) != anno)
        continue;
      Voce_Classe v;
      v.idClasse = rs.text(QStringLiteral("fs_classi_id"));
      v.corso = rs.text(QStringLiteral("fs_classi_cso_id"));
      // The entry text takes year and section untrimmed, but the class name is trimmed because
      // file names use it. Year "3" with section "A " gives the name "3A", while the text keeps
      // the blank before " + ".
      const QString primaParte = rs.text(QStringLiteral("fi_classi_a_cso")) + rs.text(QStringLiteral("fs_classi_Sez"));
      v.classe = primaParte.trimmed();
      v.testo = primaParte + QStringLiteral(" + ") + v.corso + QStringLiteral(" - ") + parteCorso(v.corso) +
                QStringLiteral(" & ") + v.idClasse;
      elenco.voci.push_back(std::move(v));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    // The classes read before the failure stay in the list. The flag only stops the "no classes"
    // message from following the error.
    letta = false;
  }
  // Rows that could not be read are reported once: that the school has no class would be false.
  if (letta && elenco.voci.empty())
    ambiente.host().messageBox(testoNoClassiValutazioni(scuola, anno, anno2), platform::mb::Critical);
  // The blank entry is added after the test for an empty list, which could otherwise never be
  // true. Callers can therefore rely on at least one entry, and the blank one is last.
  elenco.voci.push_back(Voce_Classe{});
  return elenco;
}

// Reads the row the recordset stands on and does not move it. Id 4, flag 1 and description
// "Finale" give the text "4 - 1Finale".
Voce_Frazione frazioneScrutinio(const platform::db::Recordset& rs) {
  Voce_Frazione f;
  f.id = rs.text(QStringLiteral("fs_ft_id"));
  // Null becomes 0 in the field, while the entry text below is built from the column's own text
  // and not from this number.
  f.conEsito = rs.isNull(QStringLiteral("fi_ft_conesi_flg")) ? 0 : rs.value(QStringLiteral("fi_ft_conesi_flg")).toInt();
  f.sidiId = rs.text(QStringLiteral("fi_alu_ft_sd_id"));
  f.testo = f.id + QStringLiteral(" - ") + rs.text(QStringLiteral("fi_ft_conesi_flg")) +
            rs.text(QStringLiteral("fs_ft_desc"));
  return f;
}

// Each query appends its own WHERE clause, so the blank at the end must stay. frazioneScrutinio
// reads all four columns by name; dropping one here affects every fraction lookup.
const QString kColonneFrazioneValutazioni =
    QStringLiteral("SELECT fs_ft_id, fs_ft_desc, fi_ft_conesi_flg, fi_alu_ft_sd_id FROM tb_alu_ft ");

}  // namespace

Scuole_Istituto Leggi_Scuole_Istituto(platform::Ambiente& ambiente, const QString& scuolaSelezionata) {
  Scuole_Istituto s;
  bool fisTrovato = false;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_user_id, fs_user_tipo, fs_user_nome, fs_user_cod_fis, fs_user_cod_mec "
                       "FROM tb_usr_user ORDER BY fs_user_id"));
    for (; !rs.eof(); rs.moveNext()) {
      const QString id = rs.text(QStringLiteral("fs_user_id"));
      const QString tipo = rs.text(QStringLiteral("fs_user_tipo"));
      s.voci.push_back({voceScuolaValutazioni(id, tipo, rs.text(QStringLiteral("fs_user_nome"))), id});
      // Both codes are overwritten row by row until a tax code is found, so they always come from
      // the same school. If no school has one, codFis ends empty and codMec is that of the last
      // row read.
      if (!fisTrovato) {
        s.codFis = rs.text(QStringLiteral("fs_user_cod_fis")).trimmed();
        s.codMec = rs.text(QStringLiteral("fs_user_cod_mec")) + QStringLiteral(" - ") + tipo;
        fisTrovato = !s.codFis.isEmpty();
      }
      // Only the first match counts. The entry was pushed just above, so its index is the size
      // less one.
      if (s.selezionata < 0 && id == scuolaSelezionata) s.selezionata = int(s.voci.size()) - 1;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Scuole_Istituto"), e);
  }
  // This also runs after a failed read, so the first of the schools already read is selected. With
  // no entries the index stays -1.
  if (s.selezionata < 0 && !s.voci.empty()) s.selezionata = 0;
  return s;
}

bool Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, Finestra_Valutazioni finestra, const QString& scuola,
                              int tipo, QString& testo) {
  const std::optional<Scuola> s = Leggi_Scuola(ambiente, scuola);
  if (!s) return false;
  const bool sidi = finestra == Finestra_Valutazioni::Esporta_Sidi;
  switch (tipo) {
    case 1:
      // For this kind testo is input as well as output: "2024" ends up between the school's name
      // and its code. A second call with the same variable would wrap the finished text again.
      testo = s->tipo + QStringLiteral(" - ") + s->nome + QStringLiteral(" - ") + testo +
              QStringLiteral(" - Cod.Mec.:") + s->codMec;
      break;
    case 2: testo = s->comuneId; break;
    case 3: testo = s->ordine; break;
    case 4: testo = sidi ? s->codMec : s->codMec + s->codMecd; break;
    case 5: testo = sidi ? s->codMecd : s->ordine; break;
    // An unknown kind still ends in true: the result says that the school was found, not that
    // testo was changed.
    default: break;
  }
  return true;
}

Elenco_Classi Leggi_Classi_Scuola(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                                  const QString& anno2) {
  Elenco_Classi e = classiValutazioni(ambiente, scuola, anno, anno2, QStringLiteral("Leggi_classi_Scuola"),
                                      [&](const QString& corso) { return Leggi_Id_Corso_Ministeriale(ambiente, corso); });
  // The blank entry is last, so four classes make five entries and select index 4. The list is
  // never empty here, so the index is at least 0.
  e.selezionata = int(e.voci.size()) - 1;
  return e;
}

Elenco_Classi Leggi_Classi_Scrutinio(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                                     const QString& anno2) {
  return classiValutazioni(ambiente, scuola, anno, anno2, QStringLiteral("Leggi_Classi_o_File_Scuola"),
                           [&](const QString& corso) {
                             QString descrizione;
                             // The result can be ignored because a course that is not found leaves
                             // the description empty. The variable must stay inside the lambda, or
                             // such a class would show the course of the class before it.
                             Leggi_Id_Corso(ambiente, corso, descrizione);
                             return descrizione;
                           });
}

QString Leggi_Id_Corso_Ministeriale(platform::Ambiente& ambiente, const QString& corso) {
  try {
    // Inside a run each course is read once.
    const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_alu_cso"), {QStringLiteral("fs_cso_id")}, {corso},
        {QStringLiteral("fs_cso_ind_min")}, true, true);
    // A missing row shows as an error number on the requested column, not as an exception. In that
    // case control falls through to the empty string at the end.
    if (l.numeroErrore(0) != platform::codici::NessunRecordCorrente) return l.testo(0);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Corso"), e);
  }
  return QString();
}

bool Leggi_Id_Corso(platform::Ambiente& ambiente, const QString& corso, QString& descrizione) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_cso_desc FROM tb_alu_cso WHERE fs_cso_id = ?"), {corso});
    // The description is assigned only once a row is there, so the caller's text survives both a
    // missing course and a failed read. The result false covers both.
    if (rs.eof()) return false;
    descrizione = rs.text(QStringLiteral("fs_cso_desc"));
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Corso"), e);
  }
  return false;
}

std::vector<Voce_Frazione> Leggi_Frazioni_Temporali_Scuola(platform::Ambiente& ambiente, const QString& scuola,
                                                           const QString& anno, const QString& anno2) {
  std::vector<Voce_Frazione> voci;
  bool letta = true;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        kColonneFrazioneValutazioni +
            QStringLiteral("WHERE fs_ft_sc_id = ? AND fs_ft_as = ? ORDER BY fs_ft_desc"),
        {scuola, anno});
    for (; !rs.eof(); rs.moveNext()) {
      if (rs.isNull(QStringLiteral("fi_alu_ft_sd_id"))) continue;
      const int sidi = rs.value(QStringLiteral("fi_alu_ft_sd_id")).toInt();
      // The SIDI id is tested here and not in the query, so a school whose fractions all have
      // other ids also gets the "none" message below.
      if (sidi != 3 && sidi != 5 && sidi != 7) continue;
      Voce_Frazione f = frazioneScrutinio(rs);
      // Replaces the text set by frazioneScrutinio with the export's own form, such as "4 - Finale
      // - Con   Esito Finale - 5". Only flag 1 counts as "Con"; 0, Null and any other number give
      // "Senza".
      f.testo = f.id + QStringLiteral(" - ") + rs.text(QStringLiteral("fs_ft_desc")) + QStringLiteral(" - ") +
                (f.conEsito == 1 ? QStringLiteral("Con   Esito Finale - ") : QStringLiteral("Senza Esito Finale - ")) +
                f.sidiId;
      voci.push_back(std::move(f));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Frazioni_Temporali_Scuola"), e);
    letta = false;
  }
  // Rows that could not be read are reported once: that the school has no term would be false.
  if (letta && voci.empty())
    ambiente.host().messageBox(QStringLiteral("Per l'anno scolastico ") + anno + QStringLiteral("/") + anno2 +
                                   QStringLiteral(" non esistono Esiti Scolastici per la Scuola ") + scuola,
                               platform::mb::Critical);
  return voci;
}

// Year comes before school here and in Leggi_Fraz_Temp_Esito, the reverse of
// Leggi_Frazioni_Temporali_Scuola. Both are QString, so swapped arguments compile and simply find
// nothing.
std::vector<Voce_Frazione> Leggi_Fraz_Temp(platform::Ambiente& ambiente, const QString& anno,
                                           const QString& scuola) {
  std::vector<Voce_Frazione> voci;
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        kColonneFrazioneValutazioni + QStringLiteral("WHERE fs_ft_as = ? AND fs_ft_sc_id = ?"), {anno, scuola});
    for (; !rs.eof(); rs.moveNext()) voci.push_back(frazioneScrutinio(rs));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Fraz_Temp"), e);
  }
  return voci;
}

bool Leggi_Fraz_Temp_Esito(platform::Ambiente& ambiente, const QString& anno, const QString& scuola, int flag,
                           Voce_Frazione& frazione) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        kColonneFrazioneValutazioni +
            QStringLiteral("WHERE fs_ft_as = ? AND fs_ft_sc_id = ? AND fi_ft_conesi_flg = ?"),
        {anno, scuola, flag});
    // The query has no order, so if several fractions carry the flag the database decides which
    // comes first. When the result is false, frazione keeps what the caller put in it.
    if (rs.eof()) return false;
    frazione = frazioneScrutinio(rs);
    return true;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Fraz_Temp"), e);
  }
  return false;
}

// These entries do not come from tb_alu_ft, so both ids are empty. conEsito holds the number the
// text starts with, 0 or 1, and is what tells the two periods apart.
std::vector<Voce_Frazione> Periodi_Registro() {
  return {{QStringLiteral("0 - 1° Periodo"), QString(), 0, QString()},
          {QStringLiteral("1 - 2° Periodo"), QString(), 1, QString()}};
}

}  // namespace exchange::scrutiny
