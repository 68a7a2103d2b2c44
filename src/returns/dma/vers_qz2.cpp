/*
 * Runs the payment slip dialog: it shows the stored slips of one month, checks what is typed and
 * stores it slip by slip. The constructor takes the month from the key and wires the controls;
 * onLoad then fills the lists and walks the slips to count them. The boxes hold the working state:
 * N_Dis is the slip shown or being entered, and two hidden fields carry the codes chosen in the
 * lists. Abilita_Campi empties the fund amounts, so it has to run before an amount is filled in.
 */
#include "returns/dma/vers_qz2.h"

#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"
#include "shell/tasti.h"

#include <QDate>

namespace returns::dma {

namespace {

// The position in this array is also the index of the fund option and of kImporti, and one less
// than the row of the fund's accounts. A reordering has to be made in all of them.
const char* const kFondi[] = {"1", "7", "9"};
// The amount field of each fund.
constexpr int kImporti[] = {z2::Inpdap, z2::Tfr, z2::Credito};

// Gives -1 for an empty or unknown code; callers test for it before using the result as an index.
int indiceFondo(const QString& codice) {
  const QString c = codice.trimmed();
  for (int k = 0; k < 3; ++k)
    if (c == QLatin1String(kFondi[k])) return k;
  return -1;
}

bool campoImporto(int i) {
  return (i >= z2::Inpdap && i <= z2::Credito) || (i >= 11 && i <= 14);
}

// Reads "12,50" as 12.5. Text that does not parse counts as 0, so an empty field adds nothing to
// the sum in salva.
double valoreVersamento(const QString& testo) {
  QString t = testo.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t.toDouble();
}

QString dueCifreVersamento(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

VersQZ2::VersQZ2(platform::Ambiente& ambiente, const QString& chiave)
    : Form(ambiente.host(), QStringLiteral("VersQZ2"), Titolo),
      ambiente_(ambiente),
      chiave_(chiave),
      mese_(Mese_Z2::Da_Chiave(chiave)) {
  for (const int i : Z2_1.indexes()) {
    platform::TextBox& campo = Z2_1(i);
    campo.setMaxLength(i < z2::Campi ? Larghezza_Campo_Z2(i) : 16);
    campo.setHighlightsFocus(true);
    campo.onGotFocus = [this, i] { entraCampo(i); };
    const int tipo = i == z2::Conto || i == z2::Riferimento ? 0 : 1;
    campo.onKeyPress = [tipo](int& tasto) { shell::Controlla_Tasto(tasto, tipo); };
    campo.onLostFocus = [this, i] { lasciaCampo(i); };
  }
  // The lists Tv and Mp stand in place of these two fields, but the hidden texts are what salva
  // checks and stores.
  Z2_1(z2::Tipo).setVisible(false);
  Z2_1(z2::Modo).setVisible(false);
  const auto conto = [](platform::TextBox& casella, int larghezza) {
    casella.setMaxLength(larghezza);
    casella.setHighlightsFocus(true);
    casella.onGotFocus = [&casella] { casella.selectAll(); };
    casella.onKeyPress = [](int& tasto) { shell::Controlla_Tasto(tasto, 0); };
    // Leaving an account box pads it with blanks or cuts it to its exact width, which is why
    // lasciaModo trims the text before testing whether an account is there.
    casella.onLostFocus = [&casella, larghezza] {
      casella.setText(casella.text().leftJustified(larghezza, QLatin1Char(' '), true));
    };
  };
  for (int r = 1; r <= 3; ++r) {
    conto(Teso(r), 10);
    conto(Ccp(r), 10);
    conto(Iban(r), 27);
  }
  for (const int k : Cassa.indexes()) Cassa(k).onClick = [this, k] { Abilita_Campi(k); };
  Tv.onLostFocus = [this] { lasciaTipo(); };
  Mp.onLostFocus = [this] { lasciaModo(); };
  Avanti.onClick = [this] { avanti(); };
  Indietro.onClick = [this] { indietro(); };
  Salva.onClick = [this] { salva(); };
  Leggi.onClick = [this] { leggiTotale(); };
  Azzera.onClick = [this] { azzera(); };
  Varia_conti.onClick = [this] { Personalizza(); };
  Cmd_Salva.onClick = [this] { salvaConti(); };
  CmdOK.onClick = [this] { unload(); };
}

void VersQZ2::onLoad() {
  try {
    Cassa(0).setValue(true);
    Abilita_Campi(0);
    N_Dis.setEnabled(false);
    Tot.setEnabled(false);
    Z2_1(z2::Cassa).setEnabled(false);
    Z2_1(15).setEnabled(false);
    // The lists must be filled before the first slip is read, because leggiDistinta selects an
    // entry only when its position lies within the list.
    Leggi_Tp_Ver_Mod_Pag();
    int letture = 0;
    // Slips are numbered without gaps from 1, so the first one missing ends the count. Each slip
    // read replaces the one before on the screen: with three stored, the loop ends at letture 4,
    // Tot shows 3 and slip 3 stays in view.
    for (;;) {
      ++letture;
      if (!leggiDistinta(Numero_Distinta(letture))) break;
    }
    // With no slip stored, leggiDistinta never set the number, so entry starts at slip 1.
    if (letture == 1) N_Dis.setText(Numero_Distinta(1));
    Tot.setText(QString::number(letture - 1));
    const Conti_Predefiniti conti = Leggi_Conti_Predefiniti(ambiente_);
    for (int r = 1; r <= 3; ++r) {
      const Conti_Fondo& c = conti[std::size_t(r - 1)];
      Teso(r).setText(c.Tesoreria);
      Ccp(r).setText(c.Ccp);
      Iban(r).setText(c.Iban);
    }
    Personalizza();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Load_Form_VersQZ2"), e);
  }
}

void VersQZ2::onUnload() {
  // Looking for slip 1 is enough to know whether the month has slips. The message only informs:
  // the form closes all the same.
  if (!Leggi_Distinta_Z2(ambiente_, mese_, Numero_Distinta(1))) {
    host().beep();
    host().messageBox(QStringLiteral("Attenzione, non è stata inserita nessuna distinta di versamento"),
                      platform::mb::Information, caption());
  }
}

// Puts the default type and mode back and empties the three fund amounts, the enabled one
// included. Values to be kept must therefore be written after this call.
void VersQZ2::Abilita_Campi(int k) {
  Z2_1(z2::Tipo).setText(QStringLiteral("31"));
  Z2_1(z2::Modo).setText(QStringLiteral("2"));
  Z2_1(z2::Cassa).setText(QString::fromLatin1(kFondi[k]));
  for (int j = 0; j < 3; ++j) {
    platform::TextBox& importo = Z2_1(kImporti[j]);
    importo.setText(QString());
    importo.setEnabled(j == k);
  }
}

void VersQZ2::Personalizza() {
  const bool aperto = Varia_conti.isTicked();
  Lista_Conti.setEnabled(aperto);
  for (int r = 1; r <= 3; ++r) {
    Teso(r).setEnabled(aperto);
    Ccp(r).setEnabled(aperto);
    Iban(r).setEnabled(aperto);
  }
  Cmd_Salva.setEnabled(aperto);
}

void VersQZ2::Leggi_Tp_Ver_Mod_Pag() {
  try {
    Tv.clear();
    Mp.clear();
    for (const QString& t : Tipi_Versamento()) Tv.addItem(t);
    for (const QString& m : Modalita_Pagamento()) Mp.addItem(m);
    // A type code is its list position plus 16, so position 15 is code 31, the default that
    // Abilita_Campi writes.
    if (Tv.listIndex() < 0) Tv.setListIndex(15);
    if (Mp.listIndex() < 0) Mp.setListIndex(2);
  } catch (const std::exception& e) {
    erroreSub(
        QStringLiteral("Si è verificato un errore nella Sub Leggi_Tp_Ver_Mod_Pag. L'elaboraz.ne riprende "
                       "dal campo successivo:"),
        e);
  }
}

bool VersQZ2::leggiDistinta(const QString& numero) {
  const std::optional<Distinta_Letta> letta = Leggi_Distinta_Z2(ambiente_, mese_, numero);
  if (!letta) return false;
  for (int p = 0; p < z2::Campi; ++p) {
    const std::optional<QString>& v = (*letta)[std::size_t(p)];
    // A field without a stored value keeps what the screen shows, so avanti, indietro and salva
    // empty the fields before reading another slip.
    if (!v) continue;
    // The fund first: its rules run, then the stored values fill the fields.
    if (p == z2::Cassa) {
      const int k = indiceFondo(*v);
      // An unknown fund code is still shown in its field, but the option and the enabled amount
      // stay as they were.
      if (k >= 0) {
        Cassa(k).setValue(true);
        Abilita_Campi(k);
      }
    }
    Z2_1(p).setText(*v);
    if (p == z2::Tipo) {
      // Code "31" selects position 15. A code outside the list leaves the selection unchanged,
      // while the hidden field still holds the stored code.
      const int posizione = v->toInt() - 16;
      if (posizione >= 0 && posizione < Tv.listCount()) Tv.setListIndex(posizione);
    } else if (p == z2::Modo) {
      const int posizione = v->toInt() - 1;
      if (posizione >= 0 && posizione < Mp.listCount()) Mp.setListIndex(posizione);
    }
  }
  N_Dis.setText(numero);
  return true;
}

void VersQZ2::svuota(int da) {
  for (int i = da; i < z2::Campi; ++i) Z2_1(i).setText(QString());
}

// Past the last slip it steps back until a stored one is found. At slip 3 of 3, slip 4 is missing:
// Tot becomes 3, N_Dis 2, and slip 3 is read again. From an unsaved slip 4 it takes one more round
// to the same end. The number falls in each round, so the loop ends at 0 when nothing is stored.
void VersQZ2::avanti() {
  svuota(0);
  for (;;) {
    if (leggiDistinta(Numero_Distinta(numero(N_Dis) + 1))) return;
    host().beep();
    if (numero(N_Dis) == 0) {
      N_Dis.setText(Numero_Distinta(1));
      Tot.setText(QStringLiteral("0"));
      return;
    }
    Tot.setText(QString::number(numero(N_Dis)));
    N_Dis.setText(Numero_Distinta(numero(N_Dis) - 1));
  }
}

void VersQZ2::indietro() {
  if (numero(N_Dis) > 1) {
    svuota(0);
    // N_Dis changes only when the read succeeds, so a missing slip leaves the number as it was,
    // with the fields already emptied.
    if (leggiDistinta(Numero_Distinta(numero(N_Dis) - 1))) return;
  }
  host().beep();
}

void VersQZ2::informa(const QString& testo, platform::Control& fuoco) {
  host().messageBox(testo, platform::mb::Information, caption());
  fuoco.setFocus();
}

void VersQZ2::erroreSub(const QString& testo, const std::exception& e) {
  long n = shell::Errore_Interno;
  QString descrizione = QString::fromUtf8(e.what());
  // A platform error brings its own number and description; other exceptions are shown under the
  // internal error number with their what() text.
  if (const auto* errore = dynamic_cast<const platform::Errore*>(&e)) {
    n = errore->numero();
    descrizione = errore->descrizione();
  }
  host().messageBox(testo + shell::ACapo + shell::Str(n) + QLatin1Char('-') + descrizione,
                    platform::mb::Critical);
}

void VersQZ2::salva() {
  const int k = indiceFondo(Z2_1(z2::Cassa).text());
  // A slip pays one fund, so amounts left in the other two fund fields are dropped before the
  // checks. With an unknown fund code nothing is dropped.
  for (int j = 0; j < 3; ++j)
    if (k >= 0 && j != k) Z2_1(kImporti[j]).setText(QString());
  const auto vuoto = [this](int i) { return Z2_1(i).text().trimmed().isEmpty(); };
  bool mancano = false;
  // The fields from the fund to the account are mandatory; the payment reference is so only for
  // mode 1.
  for (int i = z2::Cassa; i <= z2::Conto; ++i) mancano = mancano || vuoto(i);
  const bool tesoreria = Z2_1(z2::Modo).text().trimmed() == QLatin1String("1");
  if (mancano || (vuoto(z2::Riferimento) && tesoreria)) {
    host().beep();
    const auto manca = [this](const char* campo, platform::Control& fuoco) {
      informa(QStringLiteral("Occorre compilare il campo <") + QString::fromUtf8(campo) + QLatin1Char('>'),
              fuoco);
    };
    // The first empty field in this order is named and gets the focus. For the type and the mode
    // that is the list, since their own fields are hidden. A missing fund code has no message of
    // its own and ends in the general one.
    if (vuoto(z2::Periodo))
      manca("Periodo", Z2_1(z2::Periodo));
    else if (vuoto(z2::Tipo))
      manca("Tipologia del versamento", Tv);
    else if (vuoto(z2::Data))
      manca("Data del versamento", Z2_1(z2::Data));
    else if (vuoto(z2::Modo))
      manca("Modalità pagamento", Mp);
    else if (vuoto(z2::Conto))
      manca("Riferimento del conto corrente", Z2_1(z2::Conto));
    else if (vuoto(z2::Riferimento) && tesoreria)
      manca("Riferimento del Pagamento", Z2_1(z2::Riferimento));
    else
      informa(QStringLiteral("Occorre compilare i campi obbligatori"), Tv);
    return;
  }
  double somma = 0;
  // The roll number lies among the amounts by position but is an identifier, so it must not make
  // an otherwise empty slip pass.
  for (int i = z2::Inpdap; i <= 14; ++i)
    if (i != z2::Ruolo) somma += valoreVersamento(Z2_1(i).text());
  if (somma == 0) {
    informa(QStringLiteral("Occorre compilare almeno un campo numerico"), Z2_1(11));
    return;
  }
  Distinta_Z2 distinta{};
  for (int p = 0; p < z2::Campi; ++p) distinta[std::size_t(p)] = Z2_1(p).text();
  try {
    Scrivi_Distinta_Z2(ambiente_, mese_, Numero_Distinta(numero(N_Dis)), distinta);
  } catch (const std::exception& e) {
    // Nothing of the slip was stored: it stays on the screen to be saved again.
    erroreSub(
        QStringLiteral("Si è verificato un errore nella Sub Salva_Distinta. L'elaboraz.ne riprende dal campo "
                       "successivo:"),
        e);
    return;
  }
  // Reached only after a successful write; the number moves on before the next slip is looked up.
  N_Dis.setText(Numero_Distinta(numero(N_Dis) + 1));
  // Starting at 1 keeps the fund code in field 0.
  svuota(1);
  if (!leggiDistinta(N_Dis.text())) {
    // On a new slip the next fund is proposed in turn: 1, then 7, then 9, then 1 again. After
    // saving slip 1 for fund 7, slip 2 opens on fund 9 and Tot becomes 1.
    const int prossimo = k < 0 ? 0 : (k + 1) % 3;
    Cassa(prossimo).setValue(true);
    Abilita_Campi(prossimo);
    Tot.setText(QString::number(numero(N_Dis) - 1));
  }
  Z2_1(z2::Periodo).setFocus();
}

void VersQZ2::leggiTotale() {
  // An empty fund code reads as 0 and falls back to fund 1. Abilita_Campi runs here before the
  // amount is written, since it would empty it.
  if (numero(Z2_1(z2::Cassa)) == 0) {
    Z2_1(z2::Cassa).setText(QStringLiteral("1"));
    Cassa(0).setValue(true);
    Abilita_Campi(0);
  }
  const int k = indiceFondo(Z2_1(z2::Cassa).text());
  // The totals start after the 10 characters of institute, year and month: for fund 7, k is 1 and
  // the total is taken from offset 20, 10 characters long.
  if (k >= 0) Z2_1(kImporti[k]).setText(chiave_.mid(10 + 10 * k, 10).trimmed());
  Z2_1(z2::Periodo).setFocus();
}

void VersQZ2::azzera() {
  // Any answer but Yes leaves the slips and the screen alone.
  if (host().messageBox(QStringLiteral("Vuoi cancellare tutte le distinte di pagamento del mese ?"),
                        platform::mb::YesNo, QStringLiteral("Attenzione")) != platform::mb::Yes) {
    Z2_1(z2::Periodo).setFocus();
    return;
  }
  try {
    Cancella_Distinte_Mese(ambiente_, mese_);
  } catch (const std::exception& e) {
    erroreSub(
        QStringLiteral("Si è verificato un errore nella Sub Azzera_Click.L'elaboraz.ne riprende dal campo "
                       "successivo:"),
        e);
  }
  N_Dis.setText(Numero_Distinta(1));
  Tot.setText(QStringLiteral("0"));
  svuota(1);
  Z2_1(z2::Periodo).setFocus();
}

void VersQZ2::salvaConti() {
  Conti_Predefiniti conti{};
  // Box rows count from 1, the stored accounts from 0; onLoad applies the same shift when reading
  // them back.
  for (int r = 1; r <= 3; ++r) conti[std::size_t(r - 1)] = {Teso(r).text(), Ccp(r).text(), Iban(r).text()};
  try {
    Scrivi_Conti_Predefiniti(ambiente_, conti);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Tasto_Salva"), e);
  }
}

void VersQZ2::entraCampo(int i) {
  platform::TextBox& campo = Z2_1(i);
  // An empty period is proposed as month and year, "032005" for March 2005. The selection made at
  // the end lets typing replace the proposal.
  if (i == z2::Periodo && campo.text().isEmpty()) campo.setText(mese_.Mese + mese_.Anno);
  if (i == z2::Data && campo.text().isEmpty() && !ultimaData_.isEmpty()) campo.setText(ultimaData_);
  campo.selectAll();
}

void VersQZ2::lasciaCampo(int i) {
  platform::TextBox& campo = Z2_1(i);
  const QString t = campo.text();
  if (i == z2::Periodo) {
    // The added zero completes a one-digit month: "32005" becomes "032005". An empty box gives
    // "0", fails the check and returns to the month of the dialog.
    const QString p = (QStringLiteral("0") + t).right(6);
    bool ok = false;
    const long n = p.toLong(&ok);
    const int m = p.left(2).toInt();
    const bool valido = ok && n != 0 && m >= 1 && m <= 12 && p.mid(2, 4).toInt() >= 2005;
    campo.setText(valido ? p : mese_.Mese + mese_.Anno);
  } else if (i == z2::Data) {
    const QString d = (QStringLiteral("0") + t).right(8);
    bool ok = false;
    const long n = d.toLong(&ok);
    const int g = d.left(2).toInt();
    const int m = d.mid(2, 2).toInt();
    const int a = d.mid(4, 4).toInt();
    // The day is checked against the length of its month too (31/02 is no date).
    const bool valido =
        ok && n != 0 && m >= 1 && m <= 12 && a >= 2005 && g >= 1 && g <= QDate(a, m, 1).daysInMonth();
    if (valido) {
      ultimaData_ = d;
      campo.setText(d);
    } else {
      // A wrong date becomes the first day of the following month, "01042005" for March 2005; the
      // month stops at 12. This replacement is not remembered in ultimaData_.
      campo.setText(QStringLiteral("01") + dueCifreVersamento(qMin(mese_.Mese.toInt() + 1, 12)) + mese_.Anno);
    }
  } else if (i == z2::Conto || i == z2::Riferimento) {
    campo.setText(t.trimmed());
  } else if (campoImporto(i) && t.count(QLatin1Char(',')) > 1) {
    host().beep();
    campo.setText(QString());
    campo.setFocus();
  }
}

void VersQZ2::lasciaTipo() {
  const int p = Tv.listIndex();
  if (p < 0) return;
  // A type that cannot be used leaves the previous code in the hidden field and returns the focus
  // to the list.
  if (!Tipo_Utilizzabile(p)) {
    host().beep();
    informa(QStringLiteral("Il codice selezionato non è al momento utilizzabile"), Tv);
    return;
  }
  Z2_1(z2::Tipo).setText(QString::number(p + 16));
}

void VersQZ2::lasciaModo() {
  const int p = Mp.listIndex();
  if (p < 0) return;
  Z2_1(z2::Modo).setText(QString::number(p + 1));
  const int k = indiceFondo(Z2_1(z2::Cassa).text());
  if (k < 0) return;
  // The accounts as the frame shows them, saved or not.
  const Conti_Fondo c{Teso(k + 1).text().trimmed(), Ccp(k + 1).text().trimmed(),
                      Iban(k + 1).text().trimmed()};
  const QString modo = Z2_1(z2::Modo).text();
  // The account of the chosen mode is copied for the current fund. When that account is blank, the
  // one already in the slip stays.
  if (modo == QLatin1String("1") && !c.Tesoreria.isEmpty())
    Z2_1(z2::Conto).setText(c.Tesoreria);
  else if (modo == QLatin1String("2") && !c.Ccp.isEmpty())
    Z2_1(z2::Conto).setText(c.Ccp);
  else if (modo == QLatin1String("3") && !c.Iban.isEmpty())
    Z2_1(z2::Conto).setText(c.Iban);
}

void Apri_VersQZ2(platform::Ambiente& ambiente, const QString& chiave) {
  // The dialog lives on the stack for the length of the modal call. Nothing is handed back, since
  // the slips are stored as they are saved.
  VersQZ2 dialogo(ambiente, chiave);
  ambiente.host().showModal(dialogo);
}

}  // namespace returns::dma
