/*
 * Turns the number of a document field into its text, taken from the school, the employee, the
 * service period or the absence at hand. The Select_Da_ methods receive the number in Ca and give
 * back the text in campo and its kind in Tp; an exception that reaches them blanks that one field
 * and lets the document go on. They share the record sets Dip, Serv and Asse: Dip must stand on an
 * employee before Leggi_Id_Servizio and Leggi_Id_Assenza fill the other two, and these must run
 * before the fields of a period or of an absence are asked for.
 */
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "prints/staff/decodifiche.h"
#include "prints/staff/decodifiche_anagrafe.h"
#include "prints/staff/decodifiche_assenze.h"
#include "prints/staff/decodifiche_contabili.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff/decodifiche_servizi.h"
#include "prints/staff_documents/assenze_anno.h"
#include "prints/staff_documents/qvdistdo.h"
#include "shell/globali.h"
#include "shell/messaggi.h"

#include <QDate>

namespace prints::staff_documents {

namespace {

using prints::staff::detail::Val;

// The fixed dd/MM/yyyy layout is relied upon further on, where day, month and year are cut out by
// position and period dates are parsed back from their text.
QString testoDataDocumento(const QVariant& v) {
  return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Drops the time of day but keeps a Null as a null QVariant, so a missing date stays distinct from
// a real one.
QVariant colonnaDataDocumento(const QVariant& v) {
  return v.isNull() ? QVariant() : QVariant(v.toDate());
}

// The column of the current row; Null when the record set holds no row.
QVariant colonnaDocumento(const platform::db::Recordset& rs, const char* nome) {
  // Lets the period fields be asked for even when Serv was never opened or found no row: the
  // readers get Null and need no test of their own.
  if (!rs.isOpen() || rs.eof() || rs.bof()) return {};
  return rs.value(QString::fromLatin1(nome));
}

QString testoColonnaDocumento(const platform::db::Recordset& rs, const char* nome) {
  const QVariant v = colonnaDocumento(rs, nome);
  return v.isNull() ? QString() : v.toString();
}

// A number column as a plain number text ("" for Null).
QString numeroColonnaDocumento(const platform::db::Recordset& rs, const char* nome) {
  const QVariant v = colonnaDocumento(rs, nome);
  if (v.isNull()) return {};
  // Format 'g' leaves out trailing zeros, so 18.0 gives "18" and 7.50 gives "7.5". From 1e15
  // upwards it would turn to exponent form.
  return QString::number(v.toDouble(), 'g', 15);
}

}  // namespace

// The message of a field reader that failed: the field is left empty; a Null read is silent.
static void erroreCampo(platform::Ambiente& ambiente, int Ca, const QString& sub, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  // An exception of another kind carries no number of its own, so it is shown under Errore_Interno
  // with the text of what().
  const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
  if (numero == platform::codici::UsoNonValidoNull) return;
  const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(Ca) +
                                 QStringLiteral("della Sub") + sub +
                                 QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numero) + QLatin1Char('-') + descrizione,
                             platform::mb::Critical);
}

// ---- School ----------------------------------------------------------------------------------------

void QVDISTDO::Select_Da_Anagrafe_Scuola(int Ca, QString& campo, int& Tp) {
  Tp = 0;
  try {
    // Numbers 10 to 21 describe a school and 30 to 35 the signers; any other number leaves campo
    // as the caller passed it.
    if (Ca >= 10 && Ca <= 21) {
      // Three sources in rising order of strength: the school picked in the list (index 0 is the
      // blank entry), then "0001" when that gives no code, then Cod_Ist. A Cod_Ist other than zero
      // therefore wins even over a school the person has picked.
      QString codice = Scuola_Sel.listIndex() > 0 ? Scuola_Sel.text().left(4) : QString();
      if (Val(codice) == 0) codice = QStringLiteral("0001");
      if (Val(Cod_Ist) != 0) codice = Cod_Ist;
      Leggi_Id_Scuola_Istituto(codice, campo, Ca);
    } else if (Ca >= 30 && Ca <= 35) {
      static const char* const firme[] = {"0001", "0002", "0003"};
      // Each signer owns two consecutive numbers, and the integer division joins them: 32 and 33
      // both give index 1, hence "0002". The number itself goes on to Leggi_Id_Firme, which tells
      // the two apart.
      Leggi_Id_Firme(QString::fromLatin1(firme[(Ca - 30) / 2]), campo, Ca);
    }
  } catch (const std::exception& e) {
    // A reader may have written part of the text before failing, so the field is blanked rather
    // than printed half done.
    campo.clear();
    erroreCampo(ambiente_, Ca, QStringLiteral("Select_Da_Anagrafe_Scuola"), e);
  }
}

// One lookup reads ten columns and Nc then picks one by position, so the column list and the
// indexes in the switch must be changed together. Errors are shown here and go no further: the
// caller simply receives an empty Descr.
void QVDISTDO::Leggi_Id_Scuola_Istituto(const QString& id, QString& Descr, int Nc) {
  Descr.clear();
  try {
    const prints::staff::Lettura_Codice l = decodifiche_->leggi(
        QStringLiteral("tb_usr_user"), {QStringLiteral("fs_user_id")}, {id},
        {QStringLiteral("fs_user_tipo"), QStringLiteral("fs_user_nome"), QStringLiteral("fs_user_indi"),
         QStringLiteral("fs_user_com_id"), QStringLiteral("fs_user_cod_fis"), QStringLiteral("fs_user_tel"),
         QStringLiteral("fs_user_fax"), QStringLiteral("fs_user_cod_mec"), QStringLiteral("fs_user_email"),
         QStringLiteral("fs_user_sito")});
    // School fields can be asked for while Dip is closed or off its rows, so the surname is read
    // only from a real row and is otherwise empty. It is merely passed along to the municipality
    // lookup.
    const QString cognome = Dip.isOpen() && !Dip.eof() && !Dip.bof() ? Dip.text(QStringLiteral("fs_dip_cogn")) : QString();
    switch (Nc) {
      case 10: Descr = l.testoNonNullo(0); break;
      case 11: Descr = l.testoNonNullo(1); break;
      case 12: Descr = l.testo(2); break;
      case 13:
      case 14:
      case 15:
        // Nc - 12 turns 13, 14 and 15 into 1, 2 and 3, the selector of what Leggi_Id_Comune is to
        // return for the same municipality code.
        prints::staff::Leggi_Id_Comune(*decodifiche_, l.testoNonNullo(3), Nc - 12, Descr, cognome);
        break;
      case 16: Descr = l.testoNonNullo(4); break;
      case 17: Descr = l.testo(5); break;
      case 18: Descr = l.testo(6); break;
      case 19: Descr = l.testoNonNullo(7); break;
      case 20: Descr = l.testo(8); break;
      case 21: Descr = l.testo(9); break;
      default: break;
    }
  } catch (const std::exception& e) {
    Descr.clear();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Scuola_Istituto"), e);
  }
}

// The id settles which signer is read, and Nc only the column: even numbers take fs_firme_desc,
// odd ones fs_firme_nome.
void QVDISTDO::Leggi_Id_Firme(const QString& id, QString& Descr, int Nc) {
  try {
    const prints::staff::Lettura_Codice l =
        decodifiche_->leggi(QStringLiteral("tb_alu_firme"), {QStringLiteral("fs_firme_id")}, {id},
                            {QStringLiteral("fs_firme_desc"), QStringLiteral("fs_firme_nome")});
    if (Nc == 30 || Nc == 32 || Nc == 34)
      Descr = l.testoNonNullo(0);
    else if (Nc == 31 || Nc == 33 || Nc == 35)
      Descr = l.testoNonNullo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Firme"), e);
  }
}

// ---- Employee --------------------------------------------------------------------------------------

void QVDISTDO::Select_Da_Anagrafe_Dipendenti(int Ca, QString& campo, int& Tp) {
  // Emptied before anything else, so that a number without a case, such as 13 or those from 46 to
  // 78, gives a blank field and not the text of the field before it.
  campo.clear();
  Tp = 0;
  namespace st = prints::staff;
  try {
    const auto t = [this](const char* nome) { return Dip.text(QString::fromLatin1(nome)); };
    const auto v = [this](const char* nome) { return Dip.value(QString::fromLatin1(nome)); };
    // Surname and birth date are read ahead of the switch because several cases share them. Being
    // inside the try, a failure on either blanks the field asked for, whatever its number.
    const QString cognome = t("fs_dip_cogn");
    const QString nascita = testoDataDocumento(v("fd_dip_dnasc"));
    switch (Ca) {
      case 0:
        campo = QString::number(PrRiga);
        Tp = 1;
        break;
      case 1: campo = t("fs_dip_id"); break;
      case 2: campo = t("fs_dip_npsf_dpt"); break;
      case 3: campo = cognome; break;
      case 4: campo = t("fs_dip_nome"); break;
      case 5: campo = t("fs_dip_sex"); break;
      case 6: campo = t("fs_dip_cod_fisc"); break;
      case 7: campo = t("fs_dip_cnasc_id"); break;
      case 8: st::Leggi_Id_Comune(*decodifiche_, t("fs_dip_cnasc_id"), st::Comune_Nome, campo, cognome); break;
      case 9: st::Leggi_Id_Comune(*decodifiche_, t("fs_dip_cnasc_id"), st::Comune_Provincia, campo, cognome); break;
      case 10: campo = nascita; break;
      // Only "A" reads as ATA; every other value, empty text included, reads as Docente.
      case 11: campo = t("fs_dip_doc_ata") == QLatin1String("A") ? QStringLiteral("ATA") : QStringLiteral("Docente"); break;
      // The host codes the marital status "0" to "4", as the staff print reads it: the same
      // employee reads the same in both.
      case 12: st::Leggi_Stato_Civile(t("fs_dip_st_civ"), t("fs_dip_sex"), campo); break;
      case 14: campo = t("fs_dip_res_comune"); break;
      case 15: st::Leggi_Id_Comune(*decodifiche_, t("fs_dip_res_comune"), st::Comune_Nome, campo, cognome); break;
      case 16: campo = t("fs_dip_res_cap"); break;
      case 17: st::Leggi_Id_Comune(*decodifiche_, t("fs_dip_res_comune"), st::Comune_Provincia, campo, cognome); break;
      case 18: campo = t("fs_dip_res_via"); break;
      case 19: campo = t("fs_dip_res_fraz"); break;
      case 20:
        // Without a code there is nothing to look up, and the field stays blank as set at the
        // start.
        if (!t("fs_dip_res_fraz").isEmpty()) st::Leggi_Id_Frazioni(*decodifiche_, t("fs_dip_res_fraz"), campo);
        break;
      case 21: campo = t("fs_dip_res_tel"); break;
      case 22: campo = t("fs_dip_rec_tel"); break;
      case 23: campo = t("fs_dip_email"); break;
      case 24: st::Leggi_Id_Comune(*decodifiche_, t("fs_dip_rec_comune"), st::Comune_Nome, campo, cognome); break;
      case 25: st::Leggi_Id_Comune(*decodifiche_, t("fs_dip_rec_comune"), st::Comune_Provincia, campo, cognome); break;
      case 26: campo = t("fs_dip_rec_cap"); break;
      case 27: campo = t("fs_dip_rec_via"); break;
      // The three parts are cut by position from dd/MM/yyyy: the day at 0, the month at 3, the
      // year from 6 to the end. A missing birth date is empty text, and mid then gives empty parts
      // without failing. A change to the layout in testoDataDocumento would break these cases.
      case 28: campo = nascita.mid(0, 2); break;
      case 29: campo = nascita.mid(3, 2); break;
      case 30: campo = nascita.mid(6); break;
      case 31: Leggi_Mese(int(Val(nascita.mid(3, 2))), campo); break;
      // Handed over as a QVariant and not as text, so that the helper can tell a Null from an
      // empty value; Modalita_Pagamento and Testa_Iban receive their columns in the same way.
      case 32: campo = Sospensione_Retribuzione(v("fs_dip_sosp_retr")); break;
      case 33: st::Leggi_Si_No(t("fs_dip_estr_amm"), campo); break;
      case 34: st::Leggi_Id_Gruppo_Liq(*decodifiche_, t("fs_dip_cod_liq"), campo); break;
      case 35: campo = t("fs_dip_com_fis"); break;
      case 36: campo = Modalita_Pagamento(v("fs_dip_mod_pag")); break;
      case 37: campo = t("fs_dip_banca"); break;
      case 38: campo = t("fs_dip_age_cod_id"); break;
      case 39: campo = t("fs_dip_num_c_c"); break;
      case 40: campo = Testa_Iban(v("fs_dip_ib_copa"), v("fs_dip_ib_c1"), v("fs_dip_ib_c2")); break;
      case 41: st::Leggi_Id_Uff_Liquidazione(*decodifiche_, t("fs_dip_uff_liq_id"), campo); break;
      case 42: campo = t("fs_dip_cod_inps"); break;
      case 43: campo = t("fs_dip_cod_contr"); break;
      case 44: campo = t("fs_dip_tipo_contr"); break;
      case 45: campo = t("fs_dip_qual_assic"); break;
      case 79: campo = t("fs_dip_cod_st"); break;
      default: break;
    }
  } catch (const std::exception& e) {
    campo.clear();
    erroreCampo(ambiente_, Ca, QStringLiteral("Select_Da_Anagrafe_Dipendenti"), e);
  }
}

// ---- Service period --------------------------------------------------------------------------------

void QVDISTDO::Leggi_Id_Servizio(QString& id) {
  // id is a reference, so a progressive that counts as zero is blanked in the caller's variable
  // too. The query runs all the same: Serv is thereby replaced and does not stay on the period of
  // the employee before.
  if (Val(id) == 0) id.clear();
  try {
    const QString dipendente = Dip.text(QStringLiteral("fs_dip_id"));
    Serv = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = ? AND fs_scol_prog = ?"), {dipendente, id});
  } catch (const std::exception& e) {
    // A query that throws leaves the former Serv untouched. Without this close, the period read
    // earlier would be printed as the current employee's.
    if (Serv.isOpen()) Serv.close();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Servizio"), e);
  }
}

// Without a service period (every year chosen, or none of the year) the fields are those of an
// empty period: the print date closes it, every other field is blank, and no message repeats
// itself field after field.
void QVDISTDO::Select_Da_Servizio(int Ca, QString& campo, int& Tp) {
  namespace st = prints::staff;
  // The kind stays 0 for text and dates; the cases below set 1 for counts and 2 for hours and
  // amounts.
  Tp = 0;
  try {
    const QString inizio = testoDataDocumento(colonnaDocumento(Serv, "fd_scol_ini"));
    const QVariant fineColonna = colonnaDocumento(Serv, "fd_scol_end");
    // A Null end means a period still running, which is closed at the print date as it stands in
    // the box. The day count of field 3 uses this same text, so it follows the print date as well.
    const QString fine = fineColonna.isNull() ? Data_Stampa.text() : testoDataDocumento(fineColonna);
    const auto t = [this](const char* nome) { return testoColonnaDocumento(Serv, nome); };
    // Tells a row with Null columns from no row at all. testoColonnaDocumento gives empty text in
    // both cases, but the lookups guarded by this flag, and the "0" written for a missing amount,
    // are meant for a real period only.
    const bool periodo = Serv.isOpen() && !Serv.eof() && !Serv.bof();
    switch (Ca) {
      case 0: campo = inizio; break;
      case 1: campo = fine; break;
      case 2: campo = testoDataDocumento(colonnaDocumento(Serv, "fd_scol_dec_eco")); break;
      case 3: {
        const QDate da = QDate::fromString(inizio, QStringLiteral("dd/MM/yyyy"));
        const QDate a = QDate::fromString(fine, QStringLiteral("dd/MM/yyyy"));
        // Both the first and the last day count, hence the + 1: from the 1st to the 30th of a
        // month daysTo gives 29 and the field reads 30. When either text is not a valid date, as
        // with a missing start, no count is written.
        if (da.isValid() && a.isValid()) campo = QString::number(da.daysTo(a) + 1);
        Tp = 1;
        break;
      }
      case 4:
        campo = numeroColonnaDocumento(Serv, "fn_scol_ore_cont");
        Tp = 2;
        break;
      case 5:
        campo = numeroColonnaDocumento(Serv, "fn_scol_ore_comp");
        Tp = 2;
        break;
      case 6: {
        const QVariant cont = colonnaDocumento(Serv, "fn_scol_ore_cont");
        const QVariant comp = colonnaDocumento(Serv, "fn_scol_ore_comp");
        // The total needs both parts: with one of them Null nothing is written, since a lone part
        // would pass for the sum. Fifteen digits also hide the noise of binary fractions, so 0.1 +
        // 0.2 reads "0.3".
        if (!cont.isNull() && !comp.isNull()) campo = QString::number(cont.toDouble() + comp.toDouble(), 'g', 15);
        Tp = 2;
        break;
      }
      case 7: st::Leggi_Si_No(t("fs_scol_catted"), campo); break;
      case 8:
        if (periodo) st::Leggi_Id_Sede_Servizio(*decodifiche_, t("fs_scol_sc_serv"), campo);
        break;
      case 9:
        if (periodo) st::Leggi_Id_Tipo_Nomina(*decodifiche_, t("fs_scol_cat"), campo);
        break;
      case 10:
        if (periodo) st::Leggi_Id_Autorita_Nomina(*decodifiche_, t("fs_scol_autn"), campo);
        break;
      case 11: st::Leggi_Id_Tipo_Servizio(*decodifiche_, t("fs_scol_tpserv"), campo); break;
      case 12: st::Leggi_Id_Tipo_Attivita(*decodifiche_, t("fs_scol_tpatt"), campo); break;
      case 13:
        if (periodo) st::Leggi_Id_Tipo_Posto(*decodifiche_, t("fs_scol_tposto"), campo);
        break;
      case 14:
        if (!periodo) break;
        // This column is coded in its own way: "0" leads to the competition class and any other
        // value to the profile, while fs_dip_doc_ata of the employee is compared with letters.
        if (t("fs_scol_doc_ata") == QLatin1String("0"))
          st::Leggi_Id_Classe_Concorso(*decodifiche_, t("fs_scol_clcon"), campo);
        else
          st::Leggi_Id_Profilo(*decodifiche_, t("fs_scol_mans"), campo);
        break;
      case 15:
        if (periodo) st::Leggi_Id_Qualifica_Retributiva(*decodifiche_, t("fs_scol_liv"), campo);
        break;
      case 16: st::Leggi_Id_Ente_Pagante(*decodifiche_, t("fs_scol_pag"), campo); break;
      case 17: st::Leggi_Id_Situazione_Previdenziale(*decodifiche_, t("fs_scol_sit_prev"), campo); break;
      case 18: campo = t("fs_scol_note"); break;
      case 19:
        campo = t("fs_scol_anno1");
        // The slash comes only with a second year: "2024" and "2025" give "2024/2025", while a
        // lone first year stays "2024".
        if (!t("fs_scol_anno2").isEmpty()) campo += QLatin1Char('/') + t("fs_scol_anno2");
        break;
      case 20: campo = t("fs_scol_prot_cont"); break;
      case 21: campo = testoDataDocumento(colonnaDocumento(Serv, "fd_scol_dt_prot")); break;
      case 22:
        campo = periodo ? numeroColonnaDocumento(Serv, "fn_scol_stip_l") : QString();
        // A real period with a Null amount prints "0", while no period at all prints blank. Field
        // 23 follows the same rule.
        if (campo.isEmpty() && periodo) campo = QStringLiteral("0");
        Tp = 2;
        break;
      case 23:
        campo = periodo ? numeroColonnaDocumento(Serv, "fn_scol_iis_l") : QString();
        if (campo.isEmpty() && periodo) campo = QStringLiteral("0");
        Tp = 2;
        break;
      case 24: campo = t("fs_scol_sostit"); break;
      case 25: campo = t("fs_scol_motivo"); break;
      case 26:
        campo = t("fi_scol_n_cont");
        Tp = 1;
        break;
      case 30:
      case 31:
      case 32: {
        // Set before the test on the period, so the field is still marked as an amount when it is
        // left blank. One calculation then gives all three figures, and Ca picks the yearly, the
        // monthly or the eighty per cent one.
        Tp = 2;
        if (!periodo) break;
        const Importi_Annui importi = Calcola_Importi_Annui(colonnaDocumento(Serv, "fn_scol_stip_l"),
                                                            colonnaDocumento(Serv, "fn_scol_iis_l"));
        campo = Ca == 30 ? importi.annuo : Ca == 31 ? importi.mensile : importi.ottanta_per_cento;
        break;
      }
      default: break;
    }
  } catch (const std::exception& e) {
    campo.clear();
    erroreCampo(ambiente_, Ca, QStringLiteral("Select_Da_Servizio"), e);
  }
}

// ---- Absences --------------------------------------------------------------------------------------

void QVDISTDO::Leggi_Assenze_Anno(int& Salta) {
  // Starts at "skip" and is turned to 0 at the end only if at least one line was found. An
  // employee without absences in the year and a query that failed therefore both leave it at 1.
  Salta = 1;
  auto& righe = Arrays.Elenco_Righe[1];
  QStringList anno;
  try {
    platform::db::Recordset Use = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = ? ORDER BY fd_assdip_dt_ini"),
        {Dip.text(QStringLiteral("fs_dip_id"))});
    std::vector<Assenza_Dipendente> assenze;
    for (; !Use.eof(); Use.moveNext()) {
      const auto v = [&Use](const char* nome) { return Use.value(QString::fromLatin1(nome)); };
      // The braces fill Assenza_Dipendente by position, not by name: the order here, with its
      // three pairs of days and percentage, must follow that type.
      assenze.push_back({colonnaDataDocumento(v("fd_assdip_dt_ini")),
                         colonnaDataDocumento(v("fd_assdip_dt_end")), v("fs_assdip_assen"),
                         v("fi_assdip_gg1"), v("fn_assdip_perc1"), v("fi_assdip_gg2"), v("fn_assdip_perc2"),
                         v("fi_assdip_gg3"), v("fn_assdip_perc3"), v("fs_assdip_prot"),
                         colonnaDataDocumento(v("fd_assdip_prot_dt"))});
    }
    anno = Assenze_Anno(assenze, Anno_Sc1.text(), Anno_Sc2.text());
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Assenze_Anno"), e);
    anno.clear();
  }
  // The array is shared from one employee to the next, so the old lines are blanked first; a
  // shorter list would otherwise keep the tail of a longer one. Slot 0 then holds the count and
  // line r goes to slot r + 1: two absences give "2", the first, the second, then blanks.
  righe.fill(QString());
  righe[0] = QString::number(anno.size());
  for (qsizetype r = 0; r < anno.size(); ++r) righe[std::size_t(r + 1)] = anno.at(r);
  if (!anno.isEmpty()) Salta = 0;
}

// Leaves in Asse just the absence that begins on Dti and ends on Dtf, both written yyyy/MM/dd and
// not in the layout of the printed dates. The former Asse is closed first, so a failure cannot
// leave the previous absence in its place.
void QVDISTDO::Leggi_Id_Assenza(const QString& Dti, const QString& Dtf) {
  if (Asse.isOpen()) Asse.close();
  try {
    // Comparing QDate values ignores any time of day in the columns. An empty Dtf parses to a null
    // date, and a Null end column converts to one too, so an absence without an end can still be
    // found.
    const QDate inizio = QDate::fromString(Dti, QStringLiteral("yyyy/MM/dd"));
    const QDate fine = QDate::fromString(Dtf, QStringLiteral("yyyy/MM/dd"));
    platform::db::Recordset tutte = ambiente_.connessione().query(
        QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = ?"), {Dip.text(QStringLiteral("fs_dip_id"))});
    QList<int> trovate;
    for (; !tutte.eof(); tutte.moveNext())
      if (tutte.value(QStringLiteral("fd_assdip_dt_ini")).toDate() == inizio &&
          tutte.value(QStringLiteral("fd_assdip_dt_end")).toDate() == fine) {
        // The first row with these two dates is taken, and a second one with the same dates is not
        // looked for. Without a match the list of positions stays empty and the copy is made from
        // no rows.
        trovate << tutte.position();
        break;
      }
    Asse = tutte.copy(trovate);
  } catch (const std::exception& e) {
    if (Asse.isOpen()) Asse.close();
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Assenza"), e);
  }
}

void QVDISTDO::Select_Da_Assenze(int Ca, QString& campo, int& Tp) {
  namespace st = prints::staff;
  Tp = 0;
  const QString& scelta = shell::globali(ambiente_).Valore_Lista;
  // These four numbers are cut from the line picked in the list, held in Valore_Lista, and not
  // from Asse. They are dealt with before the try and do not depend on an absence having been
  // read.
  if (Ca >= 19 && Ca <= 22) {
    switch (Ca) {
      // mid counts from 0, so this takes characters 2 to 11 of the line, and field 20 takes 13 to
      // 22. The offsets depend on the layout of the list line and must change with it.
      case 19: campo = scelta.mid(1, 10); break;
      case 20: campo = scelta.mid(12, 10); break;
      case 21: campo = scelta.mid(67, 10).remove(QLatin1Char(' ')); break;
      case 22:
        campo = scelta.mid(78, 10).remove(QLatin1Char(' '));
        // When characters 79 to 88 are blank, the field falls back on the text that field 20
        // gives, so it is not left empty while that one is filled.
        if (campo.isEmpty()) campo = scelta.mid(12, 10);
        break;
      default: break;
    }
    return;
  }
  try {
    const QString inizio = testoDataDocumento(Asse.value(QStringLiteral("fd_assdip_dt_ini")));
    const QString fine = testoDataDocumento(Asse.value(QStringLiteral("fd_assdip_dt_end")));
    const auto t = [this](const char* nome) { return testoColonnaDocumento(Asse, nome); };
    switch (Ca) {
      case 0: campo = inizio; break;
      case 1: campo = fine; break;
      case 2: st::Leggi_Id_Tipo_Assenza(*decodifiche_, t("fs_assdip_assen"), campo); break;
      case 3:
      case 5:
      case 7: {
        static const char* const giorni[] = {"fi_assdip_gg1", "fi_assdip_gg2", "fi_assdip_gg3"};
        // Days and percentages alternate from 3 to 8, days on the odd numbers: for 7, (7 - 3) / 2
        // = 2 picks fi_assdip_gg3.
        campo = numeroColonnaDocumento(Asse, giorni[(Ca - 3) / 2]);
        Tp = 1;
        break;
      }
      case 4:
      case 6:
      case 8: {
        static const char* const percentuali[] = {"fn_assdip_perc1", "fn_assdip_perc2", "fn_assdip_perc3"};
        // The same step over the even numbers: for 6, (6 - 4) / 2 = 1 picks fn_assdip_perc2.
        campo = numeroColonnaDocumento(Asse, percentuali[(Ca - 4) / 2]);
        Tp = 2;
        break;
      }
      // Read as a number, yet Tp stays 0: unlike the days above, it is handed over as text.
      case 9: campo = numeroColonnaDocumento(Asse, "fi_assdip_dec_num"); break;
      case 10: campo = t("fs_assdip_prot"); break;
      case 11: campo = testoDataDocumento(colonnaDocumento(Asse, "fd_assdip_prot_dt")); break;
      case 12: campo = testoDataDocumento(colonnaDocumento(Asse, "fd_assdip_dt_rich")); break;
      case 13: st::Leggi_Si_No(t("fi_assdip_inv_rag"), campo); break;
      case 14: st::Leggi_Si_No(t("fi_assdip_comp_acc"), campo); break;
      case 15: campo = t("fs_assdip_rag_prot"); break;
      case 16: campo = testoDataDocumento(colonnaDocumento(Asse, "fd_assdip_rag_dt")); break;
      case 17: campo = t("fs_assdip_note"); break;
      case 18: campo = t("fs_assdip_motivo"); break;
      default: break;
    }
  } catch (const std::exception& e) {
    campo.clear();
    erroreCampo(ambiente_, Ca, QStringLiteral("Select_Da_Assenze"), e);
  }
}

}  // namespace prints::staff_documents
